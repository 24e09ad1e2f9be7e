/* Resource numbers of the Windows executable, shared by its resource script
   and the code that loads them: the five JPEG pictures, stored as raw data.
   The icon and the version record keep the names app/talvane.rc gives them.
   Plain #defines only: the resource compiler reads this file too. */
#pragma once

#define TALVANE_RC_BACKGROUND 101
#define TALVANE_RC_CALC_GOLD 102
#define TALVANE_RC_CALC_RED 103
#define TALVANE_RC_RESET_RED 104
#define TALVANE_RC_RESET_GOLD 105
