/*
 * Checks a text field from focus to the end of an edit. A tap focuses the field; the static typing
 * calls then act on whichever field has the focus, and a submit or a press elsewhere ends the
 * edit. The placeholder shows while the field is empty and not being edited.
 */
#include "platform/ui/input_field.h"

#include <gmock/gmock.h>

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

constexpr Vector2 kName{360, 1152};
constexpr Vector2 kEmpty{50, 900};

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load("menu");
    field = GameObject::Find("Name")->GetComponent<InputField>();
    typed = GameObject::Find("Typed")->GetComponent<Text>();
    hint = GameObject::Find("Hint")->GetComponent<Text>();
  }
  InputField* field = nullptr;
  Text* typed = nullptr;
  Text* hint = nullptr;
};

TEST_F(InputFieldTest, ATapFocusesItTypedTextShowsAndSubmitEndsTheEditOnce) {
  InputField::TypeText("lost");  // nothing is focused yet
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled()) << "the placeholder shows while the text is empty";

  TapAt(kName);
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &field->gameObject());
  EXPECT_FALSE(hint->enabled()) << "the placeholder goes as soon as editing starts";
  InputField::TypeText(" Ann");
  EXPECT_EQ(typed->text(), " Ann");
  EXPECT_FALSE(hint->enabled());
  InputField::Submit();
  // The first submit has taken the focus away, so the second finds nothing to end and the log
  // keeps a single entry.
  InputField::Submit();
  EXPECT_THAT(Recorder::log, ElementsAre("endEdit"));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  TapAt(kName);
  InputField::TypeText("Bo");
  TapAt(kEmpty);
  EXPECT_THAT(Recorder::log, ElementsAre("endEdit"));
  EXPECT_EQ(field->text(), "Bo");
}

TEST_F(InputFieldTest, AFieldLeftEmptyShowsItsPlaceholderAgain) {
  TapAt(kName);
  InputField::TypeText("Al");
  InputField::Backspace();
  InputField::Backspace();
  // The text is empty again, but the placeholder waits until the edit is over.
  EXPECT_FALSE(hint->enabled()) << "still editing";
  TapAt(kEmpty);
  EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndBackspaceTakesAWholeOne) {
  TapAt(kName);
  InputField::TypeText("Zoë Smith");  // five characters allowed, ë is two bytes
  EXPECT_EQ(field->text(), "Zoë S");
  // The two calls remove the S and the space. The next pair of checks shows the two-byte ë going
  // in one step, never leaving half a character.
  InputField::Backspace();
  InputField::Backspace();
  EXPECT_EQ(field->text(), "Zoë");
  InputField::Backspace();
  EXPECT_EQ(field->text(), "Zo");
  // The limit also holds for text set from code: five characters remain, "set b".
  field->text("set by code");
  EXPECT_EQ(typed->text(), "set b");
  EXPECT_TRUE(field->isFocused()) << "setting the text does not end the edit";
}

}  // namespace
}  // namespace sw::test
