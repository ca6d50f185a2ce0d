// The pose controllers of vehicles, boats, the lift, the searchlight and animals by the keyword of
// their kind of model ("WILLIS", "PANZER3", "MORSA"...), made and bound to a model's nodes by the
// node names that kind of model uses.
#pragma once

#include <cstdint>
#include <memory>

class GEControlModelo;
class GEEsqueleto;

constexpr int32_t NUM_CONTROLES_MOTOR = 21;

// The keyword of entry 0..20; null beyond.
const char* GetPalabraControlMotor(int32_t indice);
// A new controller of the keyword (compared exactly), its slots bound to the model's nodes when a
// model is given; null for an unknown keyword.
std::unique_ptr<GEControlModelo> CreaControlMotor(const char* palabra, const GEEsqueleto* modelo);
