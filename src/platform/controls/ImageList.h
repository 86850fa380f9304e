#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <cstdint>

// A list of pictures found by key (or by position, counted from 1), from which toolbars,
// buttons and menu items take their pictures. Pixels of the mask colour are transparent in a
// picture without transparency of its own (an alpha channel).
namespace controls {

class ImageList : public QObject {
    Q_OBJECT

public:
    explicit ImageList(QObject* parent = nullptr);

    // The colour value (see ColorValue.h) of the pixels that are made transparent in the
    // pictures added after it is set; silver, RGB(192, 192, 192), unless set.
    void setMaskColor(std::int32_t color) { m_maskColor = color; }
    std::int32_t MaskColor() const { return m_maskColor; }

    // Adds a picture under a key. A key already in use adds nothing (false).
    bool Add(const QString& key, const QImage& picture);
    int Count() const { return static_cast<int>(m_keys.size()); }
    bool Contains(const QString& key) const { return m_keys.contains(key); }
    // Position of a key, counted from 1; 0 when absent.
    int Index(const QString& key) const { return static_cast<int>(m_keys.indexOf(key)) + 1; }
    QString Key(int index) const { return m_keys.value(index - 1); }

    // The picture of a key or position; a null pixmap when there is none.
    QPixmap Picture(const QString& key) const;
    QPixmap Picture(int index) const;
    QIcon Icon(const QString& key) const;

    void Clear();

private:
    std::int32_t m_maskColor;
    QStringList m_keys;
    QList<QPixmap> m_pictures;
};

} // namespace controls
