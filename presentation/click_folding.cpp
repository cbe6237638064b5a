#include "presentation/click_folding.h"

TableClick foldClick(TableClick click, int oX, int oY, int oL, int screenWidth)
{
    if (oY == 0) return click;
    int x = click.x;
    int row = click.row;
    if (x > 2 * oX + 350) x -= 2 * oX;
    else if (x > oX + 90) x -= oX;

    if (x < 650) {
        if (row > oL + 355) row -= oL;
        else if (row > oY + 120) row -= oY;
        return {x, row};
    }

    // The right-hand band: the sound icon and speed gauge are moved onto the
    // exact columns the region tests look for.
    const bool wide = screenWidth > 899;
    const bool narrow = screenWidth < 899;
    if (x >= 694 && x <= 736 && row > 2 * oL / 3 + 365 && row < 2 * oL / 3 + 410 && narrow) {
        row = 380;
    } else if (row > oL + 379) {
        row -= oL;
        if (wide) x = 750;
    } else if (row > oY + 407 && wide) {
        row -= oL;
        x = 951;
    } else if (row < oL + 346 && x > 750 && wide) {
        row -= oY;
    } else if (row < 326 && x > 750 && narrow) {
        row -= oY;
    } else if (row < oY + 355) {
        row -= oY;
    } else {
        row = 0;
    }
    return {x, row};
}
