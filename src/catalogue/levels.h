// Every level's definition, by the kit that holds it.
#pragma once

#include "engine/LevelBuilder.h"

namespace tolvaro {

using LevelDefinition = void(LevelBuilder& level);

// GMlvlKit1
LevelDefinition buildLvl1, buildLvl2, buildLvl3, buildLvl4, buildLvl5, buildLvl6, buildLvl7,
    buildLvl8, buildLvl9, buildLvl10, buildLvl11, buildLvl12, buildLvl13, buildLvl14, buildLvl15,
    buildLvl16, buildLvl17, buildLvl18, buildLvl19;
// GMlvlKit2
LevelDefinition buildLvl20, buildLvl21, buildLvl22, buildLvl23, buildLvl24, buildLvl25, buildLvl26,
    buildLvl27, buildLvl28, buildLvl29;
// GMlvlKit3
LevelDefinition buildLvl30, buildLvl31, buildLvl32, buildLvl33, buildLvl34, buildLvl35, buildLvl36,
    buildLvl37, buildLvl38, buildLvl39;
// GMlvlKit4
LevelDefinition buildLvl40, buildLvl41, buildLvl42, buildLvl43, buildLvl44, buildLvl45, buildLvl46,
    buildLvl47, buildLvl48, buildLvl49;
// GMlvlKit5
LevelDefinition buildLvl50, buildLvl51, buildLvl52, buildLvl53, buildLvl54, buildLvl55, buildLvl56,
    buildLvl57, buildLvl58, buildLvl59;
// GMlvlKit6
LevelDefinition buildLvl60, buildLvl61, buildLvl62, buildLvl63, buildLvl64, buildLvl65, buildLvl66,
    buildLvl67, buildLvl68, buildLvl69;
// GMlvlKit7
LevelDefinition buildLvl70, buildLvl71, buildLvl72, buildLvl73, buildLvl74, buildLvl75, buildLvl76,
    buildLvl77, buildLvl78, buildLvl79;
// GMlvlKit8
LevelDefinition buildLvl80, buildLvl81, buildLvl82, buildLvl83, buildLvl84, buildLvl85, buildLvl86,
    buildLvl87, buildLvl88, buildLvl89;
// GMlvlKit9
LevelDefinition buildLvl90, buildLvl91, buildLvl92, buildLvl93, buildLvl94, buildLvl95, buildLvl96,
    buildLvl97, buildLvl98, buildLvl99;
// GMlvlKit10
LevelDefinition buildLvl100, buildLvl101, buildLvl102, buildLvl103, buildLvl104, buildLvl105,
    buildLvl106, buildLvl107, buildLvl108, buildLvl109;
// GMlvlKit11
LevelDefinition buildLvl110, buildLvl111, buildLvl112, buildLvl113, buildLvl114, buildLvl115,
    buildLvl116, buildLvl117, buildLvl118, buildLvl119;
// GMlvlKit12
LevelDefinition buildLvl120, buildLvl121, buildLvl122, buildLvl123, buildLvl124, buildLvl125,
    buildLvl126, buildLvl127, buildLvl128, buildLvl129, buildLvl130;
// GMlvlKit13
LevelDefinition buildLvl131, buildLvl132, buildLvl133, buildLvl134, buildLvl135, buildLvl136,
    buildLvl137, buildLvl138, buildLvl139;
// GMlvlKit14
LevelDefinition buildLvl140, buildLvl141, buildLvl142, buildLvl143, buildLvl144, buildLvl145,
    buildLvl146, buildLvl147, buildLvl148, buildLvl149;
// GMlvlKit15
LevelDefinition buildLvl150, buildLvl151, buildLvl152, buildLvl153, buildLvl154;

}  // namespace tolvaro
