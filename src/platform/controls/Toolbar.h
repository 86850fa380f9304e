#pragma once

#include <QHash>
#include <QToolBar>

class QActionGroup;
class QToolButton;

// A toolbar whose buttons are found by key, as the windows address them: each button has
// a key, a style, a picture taken by key from an ImageList, a tooltip, and its visible,
// enabled and pressed states. A click on a button raises ButtonClick with its key.
//
// The buttons are laid out as the Windows toolbar lays them out: each button is its picture's
// size and a small border (23 x 22 pixels for pictures of 16 x 16), a separator is a gap of
// 8 pixels, and the buttons run from left to right and wrap to a further row where the next one
// does not fit the toolbar's width. The toolbar never puts a button out of sight: when its rows
// need more height than it has, it grows (a toolbar in a main window's toolbar area asks the
// area for that height instead). A control put on the toolbar (addWidget) takes its own size in
// the rows.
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

    // The list the buttons' pictures come from; it must outlive the toolbar's use of it.
    void setImageList(const ImageList* images);

    // Adds a button at the right end. A key already in use adds nothing (nullptr).
    QAction* AddButton(const QString& key, ButtonStyle style = ButtonStyle::Default,
                       const QString& imageKey = QString(), const QString& toolTip = QString());
    QAction* Button(const QString& key) const { return buttons_.value(key); }
    int ButtonCount() const { return static_cast<int>(order_.size()); }
    QString ButtonKey(int index) const { return order_.value(index - 1); } // counted from 1
    // The button the toolbar shows for a key; nullptr for a separator or an unknown key.
    QToolButton* ButtonWidget(const QString& key) const;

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void ButtonClick(const QString& key);

protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize pictureSize() const;
    // The room a button or a control placed on the toolbar takes, the buttons showing pictures
    // of the size `picture`.
    QSize itemSize(const QAction* action, QSize picture) const;
    // Places the shown buttons in rows within a width (or only measures them); returns the
    // width of the widest row and the height of the rows.
    QSize flow(int width, bool place) const;
    void layOutButtons();

    QHash<const QAction*, QWidget*> items_; // what the toolbar shows for each of its actions
    bool laying_ = false;
    int givenHeight_ = 0;  // the height the window gave the toolbar
    int grownHeight_ = -1; // the height the toolbar gave itself for its rows, if it did
    const ImageList* images_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QHash<QString, QString> imageKeys_;
    QHash<QString, QString> shownImages_; // the picture each button shows from images_
    QStringList order_;
    QActionGroup* openGroup_ = nullptr; // the group that the next group button joins
};

} // namespace controls
