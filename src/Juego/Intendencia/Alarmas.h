// The mission's alarms ("ALARMAS"): each a named siren with its lights, characters of the world
// that switch on with event 227 and off with event 226. A sounding alarm plays the looped siren
// "ALRM" at the options' sound volume for 126 ticks, then lowers it in 75 ticks to 40 % of that,
// where it stays; an alarm started with a time limit counts it down while sounding and then fades
// out in 50 ticks and switches its lights off.
//
//   off --Enciende--> sounding --countdown out / IniciaApagado--> fading --50 ticks--> off
//
//   ALARMAS = { LISTA_ALARMAS = { { NOMBRE = "ALRM" TIEMPO = 500 LUCES = { "FARO1" "FARO2" } } } }
//
// The mission logic reads them, binds the lights by name on its first tick (and again after a
// saved game is read), ticks them and saves them; the rules switch them on and start their
// fade-out by name (`GetIndiceAlarma`), and the noise reactions start them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

class Alarma {
public:
    static constexpr int32_t APAGADA = 0;
    static constexpr int32_t SONANDO = 1;
    static constexpr int32_t APAGANDOSE = 2;
    static constexpr int32_t TIEMPO_POR_DEFECTO = 500;
    static constexpr int32_t TICKS_APAGADO = 50;
    static constexpr int32_t TAM_NOMBRE_LUZ = 32;

    struct Luz {
        Enlace<Bicho> bicho;  // null until bound, or when no character has the name
        char nombre[TAM_NOMBRE_LUZ] = {};
    };

    Alarma() = default;
    ~Alarma();
    Alarma(const Alarma&) = delete;
    Alarma& operator=(const Alarma&) = delete;

    // One child of "LISTA_ALARMAS": "NOMBRE" (an alarm without it stays unconfigured and
    // nameless), "TIEMPO" and "LUCES". 0.
    int32_t Lee(const NodoDatos* nodo);
    // Every light looked up by name through the world; a name not found leaves it null.
    void Vincula();
    void Actualiza();
    // Off: sounding, lights on, siren started at the options' volume. Fading: off at once.
    // Sounding: nothing.
    void Enciende();
    // The 50-tick fade-out starts.
    void IniciaApagado();
    // Off at once: lights off and siren stopped.
    void Apaga();
    // While not audible the siren plays at volume 0; the volume kept is unchanged.
    void SetAudible(bool valor);
    void SetVolumen(float valor);
    // After a saved game was read: the lights found again and the siren of a sounding or
    // fading alarm started again at its current volume when the saved handle names no siren
    // kept by the world's sounds.
    void Revincula();
    // The stop of the siren without touching the lights, when the mission logic goes.
    void Libera();
    // The alarm's record (with the siren's handle), its lights' names and its name; on load every
    // count and text is checked against the bytes left. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    const char* GetNombre() const { return nombre ? nombre.get() : nullptr; }
    int32_t GetNumLuces() const { return int32_t(luces.size()); }
    const Luz& GetLuz(int32_t i) const { return luces[size_t(i)]; }
    bool IsSonando() const { return estado == SONANDO; }

    uint8_t configurada = 0;
    uint8_t conTiempo = 0;  // a switch-off countdown runs while sounding
    int32_t restante = 0;  // ticks of that countdown, and of the fade-out while fading
    int32_t duracion = TIEMPO_POR_DEFECTO;  // "TIEMPO"
    int32_t estado = APAGADA;
    int32_t sirena = 0;  // the playing siren's handle, 0 for none
    uint8_t audible = 1;
    float volumen = 0.0f;
    int32_t ciclo = 0;  // ticks counted while sounding
    uint8_t rampaHecha = 0;
    uint8_t enRampa = 0;
    float volumenSuelo = 0.0f;
    float pasoRampa = 0.0f;

private:
    void AvisaLuces(int32_t evento);
    void ParaSirena();
    void EnviaVolumen();

    std::unique_ptr<char[]> nombre;  // "NOMBRE"
    std::vector<Luz> luces;  // "LUCES"
};

class Alarmas {
public:
    // Frees earlier alarms, then one alarm per child of "LISTA_ALARMAS" (none without it). 0.
    int32_t Lee(const NodoDatos* nodo);
    void Vincula();
    void Revincula();
    void Actualiza();
    // The first alarm of that name, whatever its case; -1 when none.
    int32_t GetIndiceAlarma(const char* nombre) const;
    Alarma* GetAlarma(int32_t indice) const
    {
        return indice >= 0 && size_t(indice) < alarmas.size() ? alarmas[size_t(indice)].get() : nullptr;
    }
    int32_t GetNumAlarmas() const { return int32_t(alarmas.size()); }
    void Libera();
    // The loaded byte, the count, the presence word, then each alarm.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    std::vector<std::unique_ptr<Alarma>> alarmas;
};
