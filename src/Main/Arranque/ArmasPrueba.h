// The scripted weapon handler of a developer run ("-PruebaArmas F"), a test harness: the game has
// no weapon handler yet, so a shot goes nowhere; with the switch this handler stands behind the
// shooter's firing timer and firing forms and behind the weapon slots' shot objects, answers as
// its script says, and writes down every call it takes, one line each, with the mission's tick:
//   "Prueba: armas TICK CALL OWNER [ARGUMENTS]"
// (the per-tick polls of a timer's phase, cooldown and burst mode, and the per-tick step of a shot
// object, are not written; a timer's change of phase is, as "fase"; and at each step of a timer,
// when its owner is a scripted soldier whose activity or activity state changed since the last,
// "actividad OWNER A estado S", 0 and 0 outside an activity). Everything else of the
// shooter's faces (its sight tests, logical state, motor speeds, its animation-set records) is the
// game's own answer.
//
// The script is a text file, one entry a line ('#' starts a comment):
//   TEMPORIZADOR F:T [F:T ...]   what a started timer goes through: phase F (0 idle, 1 aiming,
//                                2 following, 3 firing) for T ticks (1 to 100000), each in turn,
//                                then idle; with no entry a started timer fires on its next tick;
//   ENFRIAMIENTO N               the cooldown it reports (0 to 100000; 0 when not given);
//   DISPARO SI | NO              whether the weapon slots get shot objects (SI when not given);
//   RAFAGA N                     the burst mode a new timer starts with (1 to 3; 2 when not given).
// The file is outside input: a malformed line is refused with its number.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/ListaArmas.h"
#include "Juego/IA/ServiciosDisparadorSoldados.h"

struct FaseGuionArmas {
    int32_t fase = 0;
    int32_t ticks = 0;
};

struct GuionArmas {
    std::vector<FaseGuionArmas> fases{{3, 1}};
    int32_t enfriamiento = 0;
    bool conDisparo = true;
    int32_t rafaga = 2;
};

// Reads a script; false, with "line N: <why>" in `error`, at the first bad line.
bool LeeGuionArmas(const std::string& texto, GuionArmas& guion, std::string& error);

class ArmasPrueba : public ServiciosDisparadorSoldados, public ServiciosArmas {
public:
    // `tick` tells the mission's tick; `escribe` takes each written line.
    ArmasPrueba(GuionArmas guion, std::function<int32_t()> tick, std::function<void(const std::string&)> escribe);
    ~ArmasPrueba() override;

    bool IsParteLlena(const char* dueno) const override;

    // ---- The shot objects of the weapon slots ----
    Disparo* CreaDisparo(const char* clase) override;
    int32_t IniciaDisparo(Disparo* disparo, Bicho* dueno) override;
    void LiberaDisparo(Disparo* disparo) override;
    void DestruyeDisparo(Disparo* disparo) override;
    // A shot object keeps nothing of its own: nothing is written or read.
    int32_t SerializaDisparo(Disparo*, int32_t, FlujoGrabaCarga*) override { return 0; }

    // ---- The firing timer ----
    TemporizadorDisparo* CreaTemporizador() override;
    void DestruyeTemporizador(TemporizadorDisparo* t) override;
    void VinculaTemporizador(TemporizadorDisparo* t, Bicho* dueno) override;
    void LimpiaTemporizador(TemporizadorDisparo* t) override;
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma) override;
    int32_t GetFase(TemporizadorDisparo* t) override;
    int32_t GetEnfriamiento(TemporizadorDisparo* t) override;
    void PasoTemporizador(TemporizadorDisparo* t) override;
    int32_t GetModoRafaga(TemporizadorDisparo* t) override;
    void SetModoRafaga(TemporizadorDisparo* t, int32_t modo) override;
    // Its phase, the ticks left of it, the script's step, the burst mode and the owner's activity
    // last written; a value the script cannot reach is refused.
    int32_t SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion, FlujoGrabaCarga* flujo) override;

    // ---- The firing forms ----
    // The scripted shots keep no state of their own from tick to tick.
    void ActualizaDisparo(Disparo*) override {}
    void DisparaRecto(Disparo* d) override;
    void DisparaAPosicion(Disparo* d, const Vector3D& punto, PoligonoMapa* sector, int32_t otraEscena) override;
    void DisparaABicho(Disparo* d, Bicho* objetivo, int32_t otraEscena) override;
    void DisparaAObjeto(Disparo* d, Dummy* objeto, int32_t otraEscena) override;
    void DisparaAPuntoLibre(Disparo* d, const Vector3D& punto, int32_t otraEscena) override;

private:
    struct Tiro;
    struct Reloj;
    Tiro* DeDisparo(Disparo* d) const;
    Reloj* DeTemporizador(TemporizadorDisparo* t) const;
    void Escribe(const char* llamada, const Bicho* dueno, const std::string& resto = {});

    GuionArmas guion;
    std::function<int32_t()> tick;
    std::function<void(const std::string&)> escribe;
    // Every shot object and timer made lives until the handler goes, so that one the game forgets
    // to give back is not lost.
    std::vector<std::unique_ptr<Tiro>> tiros;
    std::vector<std::unique_ptr<Reloj>> relojes;
};
