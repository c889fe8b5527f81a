#pragma once
// Script verbs for two phones that meet through the relay:
//   online-until PATH [active|inactive] [LIMIT]
//                              frames paced to the wall clock until PATH is shown (or hidden) (LIMIT
//                              wall seconds, 30 by default), so the other phone's messages have time
//   online-wait SECONDS        the same pace for a while
//   type PATH TEXT             types TEXT into the input field at PATH, as a player would
//   online                     one line: scene, connection, room, whether the match is networked,
//                              its type, both teams with their sizes and first players, overs
namespace platform {
class Script;
}

void AddOnlineVerbs(platform::Script& script);
