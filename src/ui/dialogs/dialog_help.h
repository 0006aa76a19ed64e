#pragma once

#include <vector>

#include "ui/dialogs/shell_dialog.h"

namespace orb {

class Button;
class Image;
class RectTransform;
class Text;

/// The help pages, each a picture, a text and a dot.
class DialogHelp final : public ShellDialog {
public:
    Ref<RectTransform> pivotRect;  ///< The dialog grows out of this, and shrinks back into it.
    std::vector<Ref<Image>> helpImages;
    std::vector<Ref<Text>> helpLabels;
    std::vector<Ref<Image>> pageImages;
    Ref<Button> buttonNext;
    Ref<Text> buttonNextLabel;  ///< Says that the last page closes the dialog.

    /// True once it has been closed, however far the player read.
    static bool WasViewed();

    void OnButtonNext();

private:
    void OnOpen() override;
    void OnClose() override;
    void MovePivot();
    void ShowPage(int index);
    void CrossFadePictures(int from, int to);

    int currentIndex = 0;
};

}  // namespace orb
