#pragma once
#include "checks.h"

// Text pages drawn by TPageSurface on a bitmap.
void ErasePageWipesAndRedrawsOnlyItsTextBands(TChecks& checks);
void OpaquePageFillsOnlyTheTextCells(TChecks& checks);
void LineHeightIsTheFontCellHeight(TChecks& checks);
void AlignmentPrefixesPlaceTextAtTheEdges(TChecks& checks);
void ClearPageFillsTheWholeWindow(TChecks& checks);
void OverlayAndUnknownModesEraseNothing(TChecks& checks);
void NothingIsDrawnOnceTheSaverIsEnding(TChecks& checks);

// The offline picture and its copy onto the window.
void OfflinePictureIsOneBitOfTheScreenSize(TChecks& checks);
void OfflineEmblemStandsTheRightWayUp(TChecks& checks);
void LocationTextIsCentredInTheWhiteStrip(TChecks& checks);
void EmptyLocationLeavesTheStripWhite(TChecks& checks);
void PictureIsCopiedInPureBlackAndWhite(TChecks& checks);

// The faces the saver asks for have the metrics Windows gives them.
void FacesHaveTheWindowsMetrics(TChecks& checks);
void StretchedLineHasArialsWidth(TChecks& checks);

// GDI objects live only as long as one call.
void ThousandPagesLeaveNoGdiObjectBehind(TChecks& checks);
void ShowingPicturesLeavesNoGdiObjectBehind(TChecks& checks);
