// What a test asks of a patrolling soldier and its patrol through the character alone, for test
// files that cannot include the patrol's headers beside the demo scene's.
#pragma once

#include <cstdint>

class Bicho;

namespace prueba_patrulla {

// The member of the character's patrol at that index; null without one.
Bicho* MiembroDePatrulla(const Bicho* soldado, int32_t indice);
// The soldier's state; -1 for a character that is no patrolling soldier.
int32_t EstadoPatrullero(const Bicho* soldado);
// Whether the soldier's patrol took him back after he was down.
bool IsReadmitido(const Bicho* soldado);
// The soldier's index in the patrol he belongs to (-1 when he is out of it); `patrulla` names
// the patrol by one of its members.
int32_t IndiceEnPatrulla(const Bicho* patrulla, const Bicho* soldado);
// The patrol (named by one of its members) takes the character prisoner, as when a soldier of it
// reached and sees the character; false without a patrol.
bool TomaPrisionero(const Bicho* patrulla, Bicho* preso);
// The soldier takes a station where he stands, facing as he does, with the two animations (by
// name) and the chance of the second; false for a character that is no patrolling soldier.
bool PonPuesto(Bicho* soldado, const char* animacion1, const char* animacion2, float probabilidad);
// The animation the soldier's player last started; -1 without one.
int32_t AnimacionPatrullero(const Bicho* soldado);
// Whether the soldier's current order is over (done or failed).
bool IsOrdenAcabada(const Bicho* soldado);

// What a patrol, named by one of its members, is doing: its state, the kind of its current
// stimulus, how many decoy reactions it has started, the kind of the soldier's current order and
// whether the patrol no longer hears decoys; -1 (false) without a patrol.
struct EstadoPatrulla {
    int32_t estado = -1;
    int32_t estimulo = -1;
    int32_t senuelos = -1;
    int32_t orden = -1;
    bool senuelosIgnorados = false;
};
EstadoPatrulla GetEstadoPatrulla(const Bicho* soldado);

}  // namespace prueba_patrulla
