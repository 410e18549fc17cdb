#pragma once

#include "engine/Scene.h"

// The rules and the about text, which the settings page and the two stand-alone pages share.
namespace hangars {

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class MakerLinks;

namespace scenes {

struct RuleList {
    ui::ScrollView& view;
    ui::Table& table;
    Template row;
};
// A panel with an empty list in it. The list is `listHeight` high, or else fills the panel.
RuleList BuildRuleList(GameObject& parent, Vec2 at, float height, float listHeight = 0);

struct AboutLabels {
    ui::Label& gameName;
    ui::Label& version;
};
// A panel that hangs from the parent, with a button for each link that the settings name.
AboutLabels BuildAboutPanel(GameObject& parent, MakerLinks& links);

}  // namespace scenes
}  // namespace hangars
