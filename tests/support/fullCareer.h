#pragma once
// A long-played career, the same every time: every table full (100 servers, 800 cracked servers,
// 30 noted addresses, every board slot), with a few texts that test the files' edges (Latin-1
// letters, characters without a Latin-1 code, codes the scrambling drops, negative amounts).

#include "core/GameState.h"

void fillFullCareer(GameState& game);
// One of two versions of the full career (0 or 1), differing in both of its files.
void setCareerVariant(GameState& game, int variant);
// The career's sold-file ledger in the same two versions: 30 sales, and one more.
QByteArray careerLedger(int variant);
