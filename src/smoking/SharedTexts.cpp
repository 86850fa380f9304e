#include "smoking/SharedTexts.h"

namespace smoking {

const QString* SharedTexts::text(QByteArrayView stored)
{
    if (stored.isNull())
        return nullptr;
    const std::string_view bytes(stored.data(), std::size_t(stored.size()));
    if (const auto known = texts_.find(bytes); known != texts_.end())
        return &known->second;
    return &texts_.emplace(std::string(bytes), QString::fromUtf8(stored)).first->second;
}

} // namespace smoking
