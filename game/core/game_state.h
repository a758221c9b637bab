#pragma once
// The coarse state of the game.
enum class GameState { Start = 0, SelectLevel = 1, GamePlaying = 2, GamePause = 3, GameOver = 4 };
