/*
 * Fills the engine's component registry with the types of the debug overlay, pairing each C++
 * class with a text name. RegisterAll goes through the local Register helper once per type, and
 * the helper forwards to ComponentRegistry; no component is created here. The list runs from
 * HUDDelegate and DragComponent through the node types to ConsoleItemView and the widgets. No line
 * uses the result of another, so the grouping serves the reader. A further component needs both
 * its include and its own line in RegisterAll.
 */
#include "debug/DebugComponents.h"

#include "debug/HUDDelegate.h"
#include "debug/hud/AppStatsWidget.h"
#include "debug/hud/BuildDateNode.h"
#include "debug/hud/BuildDateWidget.h"
#include "debug/hud/ConsoleItemView.h"
#include "debug/hud/ConsoleNode.h"
#include "debug/hud/ConsoleWidget.h"
#include "debug/hud/DragComponent.h"
#include "debug/hud/FpsNode.h"
#include "debug/hud/FpsWidget.h"
#include "debug/hud/FrameRateNode.h"
#include "debug/hud/FrameRateWidget.h"
#include "debug/hud/GraphicsApiNode.h"
#include "debug/hud/GraphicsApiWidget.h"
#include "debug/hud/HeapNode.h"
#include "debug/hud/HeapWidget.h"
#include "debug/hud/IDFANode.h"
#include "debug/hud/IDFAWidget.h"
#include "debug/hud/MaxTexSizeNode.h"
#include "debug/hud/MaxTexSizeWidget.h"
#include "debug/hud/MemoryNode.h"
#include "debug/hud/MemoryWidget.h"
#include "debug/hud/RemoteDebugNode.h"
#include "debug/hud/RemoteDebugWidget.h"
#include "debug/hud/ScreenInfoNode.h"
#include "debug/hud/ScreenInfoWidget.h"
#include "debug/hud/UtilsNode.h"
#include "debug/nodes/AppStatsNode.h"
#include "debug/nodes/ClearDataNode.h"
#include "debug/nodes/ClearDataWidget.h"
#include "debug/nodes/DropsNode.h"
#include "debug/nodes/DropsWidget.h"
#include "debug/nodes/DungeonBossClearWidget.h"
#include "debug/nodes/DungeonClearWidget.h"
#include "debug/nodes/DungeonNode.h"
#include "debug/nodes/DungeonProgressWidget.h"
#include "debug/nodes/DungeonWinLoseWidget.h"
#include "debug/nodes/DungeonsBossClearNode.h"
#include "debug/nodes/DungeonsClearNode.h"
#include "debug/nodes/DungeonsProgressNode.h"
#include "debug/nodes/DungeonsWinLoseNode.h"
#include "debug/nodes/HacksNode.h"
#include "debug/nodes/IAPConfirmPurchaseNode.h"
#include "debug/nodes/IAPConfirmPurchaseWidget.h"
#include "debug/nodes/IAPNode.h"
#include "debug/nodes/IAPTestModeNode.h"
#include "debug/nodes/IAPTestModeWidget.h"
#include "debug/nodes/LibraryNode.h"
#include "debug/nodes/LibraryWidget.h"
#include "debug/nodes/NetConnectionWidget.h"
#include "debug/nodes/NetNode.h"
#include "debug/nodes/ParallaxNode.h"
#include "debug/nodes/ParallaxWidget.h"
#include "debug/nodes/QuestWeekCompleteDayNode.h"
#include "debug/nodes/QuestWeekCompleteDayWidget.h"
#include "debug/nodes/QuestWeekCompleteQuestsNode.h"
#include "debug/nodes/QuestWeekCompleteQuestsWidget.h"
#include "debug/nodes/QuestWeekNode.h"
#include "debug/nodes/QuestWeekUnlockDayNode.h"
#include "debug/nodes/QuestWeekUnlockDayWidget.h"
#include "debug/nodes/TimeHackNode.h"
#include "debug/nodes/TimeHackWidget.h"
#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune::debugging {
namespace {

// The type cannot be deduced from a plain string, so each call spells it out beside the name.
// Nothing ties the two together at compile time: a mistyped name still compiles and registers the
// class under the wrong text.
template <class T>
void Register(const char* name) {
    engine::ComponentRegistry::Register<T>(name);
}

}  // namespace

// Every name in the list equals its class name. The names are string literals, so renaming a class
// does not change them, and whatever looks a component up by name has to agree with the text given
// here. The function keeps no record of having run; a second call hands the same names to the
// registry again.
void DebugComponents::RegisterAll() {
    Register<HUDDelegate>("HUDDelegate");
    Register<DragComponent>("DragComponent");
    Register<BuildDateNode>("BuildDateNode");
    Register<ConsoleNode>("ConsoleNode");
    Register<FpsNode>("FpsNode");
    Register<FrameRateNode>("FrameRateNode");
    Register<GraphicsApiNode>("GraphicsApiNode");
    Register<HeapNode>("HeapNode");
    Register<MaxTexSizeNode>("MaxTexSizeNode");
    Register<MemoryNode>("MemoryNode");
    Register<RemoteDebugNode>("RemoteDebugNode");
    Register<ScreenInfoNode>("ScreenInfoNode");
    Register<IDFANode>("IDFANode");
    Register<UtilsNode>("UtilsNode");
    // From here on the node types are those declared under debug/nodes; the ones before come from
    // debug/hud.
    Register<AppStatsNode>("AppStatsNode");
    Register<ClearDataNode>("ClearDataNode");
    Register<DropsNode>("DropsNode");
    // These four nodes are spelled "Dungeons", while the widgets further down are spelled
    // "Dungeon". The text follows the class in both cases, so one spelling cannot be derived from
    // the other.
    Register<DungeonsBossClearNode>("DungeonsBossClearNode");
    Register<DungeonsClearNode>("DungeonsClearNode");
    Register<DungeonsProgressNode>("DungeonsProgressNode");
    Register<DungeonsWinLoseNode>("DungeonsWinLoseNode");
    Register<LibraryNode>("LibraryNode");
    Register<NetNode>("NetNode");
    Register<ParallaxNode>("ParallaxNode");
    Register<QuestWeekCompleteDayNode>("QuestWeekCompleteDayNode");
    Register<QuestWeekCompleteQuestsNode>("QuestWeekCompleteQuestsNode");
    Register<QuestWeekUnlockDayNode>("QuestWeekUnlockDayNode");
    Register<TimeHackNode>("TimeHackNode");
    Register<IAPConfirmPurchaseNode>("IAPConfirmPurchaseNode");
    Register<IAPTestModeNode>("IAPTestModeNode");
    // For these last four nodes no widget with the same stem is registered below.
    Register<DungeonNode>("DungeonNode");
    Register<QuestWeekNode>("QuestWeekNode");
    Register<HacksNode>("HacksNode");
    Register<IAPNode>("IAPNode");
    // Neither a node nor a widget by name, yet it is registered under its class name like the
    // rest.
    Register<ConsoleItemView>("ConsoleItemView");
    Register<ConsoleWidget>("ConsoleWidget");
    Register<RemoteDebugWidget>("RemoteDebugWidget");
    Register<BuildDateWidget>("BuildDateWidget");
    Register<FpsWidget>("FpsWidget");
    Register<FrameRateWidget>("FrameRateWidget");
    Register<GraphicsApiWidget>("GraphicsApiWidget");
    Register<HeapWidget>("HeapWidget");
    Register<MaxTexSizeWidget>("MaxTexSizeWidget");
    Register<MemoryWidget>("MemoryWidget");
    Register<ScreenInfoWidget>("ScreenInfoWidget");
    Register<IDFAWidget>("IDFAWidget");
    // Declared under debug/hud although AppStatsNode is under debug/nodes, so it closes the hud
    // group; the widgets after it come from debug/nodes.
    Register<AppStatsWidget>("AppStatsWidget");
    Register<DropsWidget>("DropsWidget");
    Register<QuestWeekCompleteDayWidget>("QuestWeekCompleteDayWidget");
    Register<QuestWeekCompleteQuestsWidget>("QuestWeekCompleteQuestsWidget");
    Register<QuestWeekUnlockDayWidget>("QuestWeekUnlockDayWidget");
    Register<DungeonClearWidget>("DungeonClearWidget");
    Register<DungeonBossClearWidget>("DungeonBossClearWidget");
    Register<DungeonProgressWidget>("DungeonProgressWidget");
    Register<DungeonWinLoseWidget>("DungeonWinLoseWidget");
    Register<TimeHackWidget>("TimeHackWidget");
    Register<IAPTestModeWidget>("IAPTestModeWidget");
    Register<NetConnectionWidget>("NetConnectionWidget");
    Register<IAPConfirmPurchaseWidget>("IAPConfirmPurchaseWidget");
    Register<LibraryWidget>("LibraryWidget");
    Register<ClearDataWidget>("ClearDataWidget");
    Register<ParallaxWidget>("ParallaxWidget");
}

}  // namespace kestrune::debugging
