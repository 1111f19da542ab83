#pragma once
// Resource identifiers shared by the resource script and the code.
#define IDI_MAINICON 1
#define IDS_DESCRIPTION 1
