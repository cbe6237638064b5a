#pragma once

// The even sizes a computer bet or raise is rounded to, as an amount over the
// level: 70..125 become 100, 126..170 become 150, up to 4999 down to hundreds,
// from 5000 down to thousands; smaller amounts stay.
int bandBetAmount(int amount);
