#pragma once

#include <QHash>
#include <QToolBar>

class QActionGroup;

// A toolbar whose buttons are found by key, as the windows address them: each button has
// a key, a style, a picture taken by key from an ImageList, a tooltip, and its visible,
// enabled and pressed states. A click on a button raises ButtonClick with its key.
namespace controls {

class ImageList;

enum class ButtonStyle {
    Default,     // a push button
    Check,       // stays pressed or released, toggled by each click
    ButtonGroup, // adjacent group buttons form a group: pressing one releases the others
    Separator,
};

class Toolbar : public QToolBar {
    Q_OBJECT

public:
    explicit Toolbar(QWidget* parent = nullptr);

    // Wrapping, set before the first button is added: the buttons stand in rows as wide as the
    // toolbar, a button that does not fit beginning the next row, and the toolbar is as high
    // as its rows, so no button is hidden behind the overflow arrow.
    void setWrapping(bool on) { wrapping_ = on; }
    bool wrapping() const { return wrapping_; }

    // The list the buttons' pictures come from; it must outlive the toolbar's use of it.
    void setImageList(const ImageList* images);

    // Adds a button at the right end. A key already in use adds nothing (nullptr).
    QAction* AddButton(const QString& key, ButtonStyle style = ButtonStyle::Default,
                       const QString& imageKey = QString(), const QString& toolTip = QString());
    QAction* Button(const QString& key) const { return buttons_.value(key); }
    int ButtonCount() const { return static_cast<int>(order_.size()); }
    QString ButtonKey(int index) const { return order_.value(index - 1); } // counted from 1

    // The states of a button; an unknown key reads false or empty and sets nothing.
    bool ButtonVisible(const QString& key) const;
    void setButtonVisible(const QString& key, bool visible);
    bool ButtonEnabled(const QString& key) const;
    void setButtonEnabled(const QString& key, bool enabled);
    // Pressed state of a check or group button; pressing a group button releases the
    // others of its group. Raises no ButtonClick.
    bool ButtonValue(const QString& key) const;
    void setButtonValue(const QString& key, bool pressed);
    QString ButtonImage(const QString& key) const;
    // Shows another picture of the image list on the button; false when the image list
    // has no picture under that key (the button keeps its picture).
    bool setButtonImage(const QString& key, const QString& imageKey);
    QString ButtonToolTip(const QString& key) const;
    void setButtonToolTip(const QString& key, const QString& toolTip);

signals:
    void ButtonClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the buttons of a wrapping toolbar in their rows and takes the rows' height.
    void wrapButtons();

    bool wrapping_ = false;
    QHash<QAction*, QWidget*> wrapped_; // the button standing for each action of a wrapping toolbar
    const ImageList* images_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QHash<QString, QString> imageKeys_;
    QHash<QString, QString> shownImages_; // the picture each button shows from images_
    QStringList order_;
    QActionGroup* openGroup_ = nullptr; // the group that the next group button joins
};

} // namespace controls
