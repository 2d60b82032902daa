#pragma once

// Lets decision graphs name the bots' scorers.
namespace hb::Quillmoor::Game::AI {

void RegisterContextualScorers();
void RegisterOptionScorers();

}  // namespace hb::Quillmoor::Game::AI
