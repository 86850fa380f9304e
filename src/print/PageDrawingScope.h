#pragma once

#include "platform/print/Surface.h"

#include <QRectF>

// While a printout draws on a surface the surface counts in twips and breaks no pages of its
// own (the printout places its lines and pages itself); afterwards it has its own settings
// back.
class PageDrawingScope {
public:
    explicit PageDrawingScope(printing::Surface& surface);
    ~PageDrawingScope();
    PageDrawingScope(const PageDrawingScope&) = delete;
    PageDrawingScope& operator=(const PageDrawingScope&) = delete;

private:
    printing::Surface& m_surface;
    bool m_paginate;
    printing::ScaleMode m_mode;
    QRectF m_scale;
};
