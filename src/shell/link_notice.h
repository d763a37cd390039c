#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;

namespace lirawen {

// A small note just below the toolbar about a page that could not be opened, and why, with its
// link as text the user can select, and a button that copies it. It is no dialog: it never takes
// the focus from any program, blocks nothing, goes by itself after a few seconds
// (held while the pointer rests on it) or at a click that selects nothing, and a new note takes
// the place of the one showing.
class LinkNotice final : public QFrame {
  public:
    // `toolbar` is the window the note is placed under; it owns the note.
    explicit LinkNotice(QWidget* toolbar);

    // `reason`: why the page could not be opened, in words; empty for none.
    void showFor(const QString& link, const QString& reason);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void placeUnderToolbar();

    QLabel* message_;
    QLabel* link_;
    QLabel* reason_;
    QTimer expiry_;
};

}  // namespace lirawen
