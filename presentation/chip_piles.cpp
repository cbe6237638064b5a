/*
 * Turns an amount into a row of chips, largest denomination first, with one place counter running
 * across the denominations; a remainder below the smallest chip is left undrawn.
 */
#include "presentation/chip_piles.h"

#include "engine/game.h"
#include "engine/image_table.h"

int chipStep(int denominationIndex, int amount)
{
    if (denominationIndex > 0 || amount < 4000) return 3;
    return amount < 6000 ? 2 : 1;
}

void drawChipPile(int x, int y, int amount, const PileStyle& style,
                  const std::function<void(int rest)>& beforeChip)
{
    int rest = amount;
    int i = 0;
    for (int j = 0; j < 6; ++j) {
        const int value = chipDenominations[j];
        // A long row of 500s: the 200s start over at the eleventh place.
        if (j == 1 && i > 10) i = 10;
        int drawn = 0;
        while (rest >= value) {
            // 500s past the limit still reduce rest, so the smaller chips come out right, but they
            // take no place in the row and skip beforeChip.
            if (j == 0 && drawn == style.most500s) {
                rest -= value;
                continue;
            }
            if (beforeChip) beforeChip(rest);
            game.drawImage(picture::kChip, x + i * chipStep(j, amount) + style.gap * j, y, style.paramBase + j);
            rest -= value;
            ++drawn;
            ++i;
        }
    }
}
