/*
 * Reads the surface's settings in the initialiser list, before the body overwrites them, and
 * writes them back on destruction.
 */
#include "print/PageDrawingScope.h"

PageDrawingScope::PageDrawingScope(printing::Surface& surface)
    : m_surface(surface), m_paginate(surface.Paginate()), m_mode(surface.ScaleMode()),
      m_scale(surface.ScaleLeft(), surface.ScaleTop(), surface.ScaleWidth(), surface.ScaleHeight())
{
    m_surface.SetPaginate(false);
    m_surface.SetScaleMode(printing::ScaleMode::Twips);
}

PageDrawingScope::~PageDrawingScope()
{
    m_surface.SetPaginate(m_paginate);
    m_surface.SetScaleMode(m_mode);
    // The mode alone does not carry a user scale, so its saved origin and extent follow it.
    if (m_mode == printing::ScaleMode::User) {
        m_surface.SetScaleLeft(m_scale.left());
        m_surface.SetScaleTop(m_scale.top());
        m_surface.SetScaleWidth(m_scale.width());
        m_surface.SetScaleHeight(m_scale.height());
    }
}
