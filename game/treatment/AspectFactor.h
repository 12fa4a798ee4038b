#pragma once
// How much wider than 9:16 the screen is: (width / height) / 0.5625, rounded to 6 decimals with
// halves to even. The patient and the trash tray scale by it.
float AspectFactor();
float AspectFactorOf(int width, int height);
