/*
 * Reads the balance once at start, so coins earned later do not change the label.
 */
#include "game/ui/text_money.h"

#include <string>

#include "game/progress/progress.h"
#include "platform/engine/game_object.h"

namespace stackway {

void TextMoney::OnStart() {
  text = GetComponent<sw::Text>();
  if (text) text->text(std::to_string(Progress::CoinCount()));
}

}  // namespace stackway
