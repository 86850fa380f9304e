#include "print/PageDrawingScope.h"

PageDrawingScope::PageDrawingScope(printing::Surface& surface)
    : surface_(surface), paginate_(surface.Paginate()), mode_(surface.ScaleMode()),
      scale_(surface.ScaleLeft(), surface.ScaleTop(), surface.ScaleWidth(), surface.ScaleHeight())
{
    surface_.SetPaginate(false);
    surface_.SetScaleMode(printing::ScaleMode::Twips);
}

PageDrawingScope::~PageDrawingScope()
{
    surface_.SetPaginate(paginate_);
    surface_.SetScaleMode(mode_);
    if (mode_ == printing::ScaleMode::User) {
        surface_.SetScaleLeft(scale_.left());
        surface_.SetScaleTop(scale_.top());
        surface_.SetScaleWidth(scale_.width());
        surface_.SetScaleHeight(scale_.height());
    }
}
