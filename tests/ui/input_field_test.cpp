/*
 * Edits the text field of the "menu" scene and checks its text, the label that shows it, the
 * placeholder and the logged hooks. TypeText, Backspace and Submit are static and act on the
 * focused field, so tests that type first tap it. Tables of cases set the starting text through
 * text(), which keeps the focus but applies the character limit. Where that limit would cut the
 * cases, the test sets characterLimit to 0 first.
 */
#include "platform/ui/input_field.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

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
    // Looked up after Load, because these objects come from the scene; the fixture only points at
    // them and does not delete them.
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
  // The first Submit took the focus away, so this one finds no edit to end and the log keeps a
  // single entry.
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
  // An empty text is not enough to bring the placeholder back; the edit must be over too.
  EXPECT_FALSE(hint->enabled()) << "still editing";
  TapAt(kEmpty);
  EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndBackspaceTakesAWholeOne) {
  TapAt(kName);
  InputField::TypeText("Zoë Smith");  // five characters allowed, ë is two bytes
  // Z, o, ë, the space and S make five characters but six bytes; a limit counted in bytes would
  // have stopped before the S.
  EXPECT_EQ(field->text(), "Zoë S");
  InputField::Backspace();
  InputField::Backspace();
  EXPECT_EQ(field->text(), "Zoë");
  InputField::Backspace();
  EXPECT_EQ(field->text(), "Zo");
  // Text set by code is cut to the same limit as typed text, and the label follows at once.
  field->text("set by code");
  EXPECT_EQ(typed->text(), "set b");
  EXPECT_TRUE(field->isFocused()) << "setting the text does not end the edit";
}

TEST_F(InputFieldTest, TheLimitNeverCutsACharacterAsAReaderSeesIt) {
  struct Case {
    const char* what;
    std::string text;
    std::string kept;  // of five code points at most
  };
  // The limit counts code points, but a character that does not fit goes as a whole. The family is
  // three people and two joiners, five code points: alone it just fits, after "Hi" it would make
  // seven and is dropped. A flag is two, so it fits after "Ann" and not after "Anna". The accent
  // is the sixth code point in its case, and the S under it goes too.
  const Case cases[] = {
      {"a family of three past the limit", "Hi👨‍👩‍👧", "Hi"},
      {"a flag across the limit", "Anna🇺🇦", "Anna"},
      {"an accent just past the limit", "Zoe S\u0301", "Zoe "},
      {"a family of three just within", "👨‍👩‍👧x", "👨‍👩‍👧"},
      {"a flag just within", "Ann🇺🇦", "Ann🇺🇦"},
      {"plain letters", "Robert", "Rober"},
  };
  for (const Case& c : cases) {
    field->text(c.text);
    EXPECT_EQ(field->text(), c.kept) << c.what;
  }
}

TEST_F(InputFieldTest, TextWithControlCharactersOrBrokenBytesIsRefusedWholeAndTheFieldSaysSo) {
  struct Case {
    const char* what;
    std::string typed;
    bool refused;
  };
  // The NUL case gives its length, as a string built from the literal alone would end at the a.
  const Case cases[] = {
      {"a newline", "Ann\nLee", true},
      {"a carriage return and line feed", "Bo\r\n", true},
      {"a tab", "Tab\tX", true},
      {"an escape", "\x1b[31mRed", true},
      {"a NUL", std::string("a\0b", 3), true},
      {"delete", "x\x7f", true},
      {"a C1 control", "\u0085x", true},
      {"line and paragraph separators", "a\u2028b\u2029", true},
      {"a cut-off sequence", "caf\xC3", true},
      {"a stray continuation byte", "\x80z", true},
      {"an overlong slash", "\xC0\xAFz", true},
      {"a surrogate", "\xED\xA0\x80z", true},
      {"letters, accents and emoji", "Zoë 🚗", false},
      {"zero-width spaces (the name's rule, not the field's)", "\u200B\u200B", false},
  };
  // With the limit of five, "Al" and "Zoë 🚗" together, seven code points, would be cut and look
  // like a partial refusal.
  field->characterLimit = 0;
  TapAt(kName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field->text("Al");
    // The log is shared by all cases, so the "refused" of one must not count for the next.
    Recorder::log.clear();
    InputField::TypeText(c.typed);
    const std::string shown = c.refused ? "Al" : "Al" + c.typed;
    EXPECT_EQ(field->text(), shown);
    EXPECT_EQ(typed->text(), shown);
    EXPECT_EQ(Recorder::log,
              c.refused ? std::vector<std::string>{"refused"} : std::vector<std::string>{});
    EXPECT_TRUE(field->isFocused()) << "a refusal does not end the edit";
  }
}

TEST_F(InputFieldTest, BackspaceTakesTheLastCharacterAsAReaderSeesIt) {
  struct Case {
    const char* what;
    std::string text;
    std::string after;  // after one Backspace
  };
  // Flags pair up from the start of a run, so of two flags only the second pair goes. The family
  // of four is seven code points and 25 bytes, yet one Backspace removes it all.
  const Case cases[] = {
      {"a flag", "Go🇺🇦", "Go"},
      {"the second of two flags", "🇺🇦🇫🇷", "🇺🇦"},
      {"a family joined by zero-width joiners", "Hi👨‍👩‍👧‍👦", "Hi"},
      {"a thumb with its skin tone", "ok👍🏽", "ok"},
      {"a heart asking for emoji presentation", "a❤️", "a"},
      {"a keycap", "1#️⃣", "1"},
      {"a subdivision flag made of tags", "x🏴󠁧󠁢󠁳󠁣󠁴󠁿", "x"},
      {"a letter with combining accents", "Ze\u0301\u0308", "Z"},
      {"a composed letter", "Zoë", "Zo"},
      {"a Hangul syllable typed as jamo", "김\u1100\u1161\u11A8", "김"},
      {"a Hangul syllable", "김민", "김"},
      {"a Devanagari letter with its vowel sign", "राम\u0928\u093F", "राम"},
      {"a Thai letter with its vowel above", "สวัสดี", "สวัส"},
      {"a broken byte", "ab\xC3", "ab"},
      {"a plain letter", "Al", "A"},
  };
  // The limit would cut the longer cases as they are set, before Backspace is reached.
  field->characterLimit = 0;
  TapAt(kName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Unlike TypeText, setting the text lets a broken byte in, which the "ab\xC3" case relies on.
    field->text(c.text);
    InputField::Backspace();
    EXPECT_EQ(field->text(), c.after);
  }
  field->text("");
  // Backspace on an empty text must leave it empty, with no character to look for.
  InputField::Backspace();
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace sw::test
