// A purely decorative animated 3D object placed in a scenario (a flag, a machine, a moving prop,
// a cover graphic): one graphic instance that loops an animation of a 3D animation file (".ABI"),
// made from a definition block of the mission ("ANIM_SIMPLE" scenery effects) or directly by the
// interface and the scripted allies (`Crea`).
//
//   [ .ESC 0 .XYZ ( 10 20 0 ) .ANG 90 .ABI bandera.abi .SECUENCIA ONDEA
//     .SOMBRA SEPARADA .FRAMEINICIAL 3 .RADIO 20 .ALTURA 60 ]
//
// "SOMBRA": exactly "SINSOMBRA" gives no shadow, exactly "SEPARADA" a separate shadow object,
// anything else the model's own shadow. "SECUENCIA" empty or absent plays the first animation.
//
// It is the "ANIM_SIMPLE" kind of the scenery effect objects: its `Lee`, `Libera` and `Actualiza`
// are that family's operations of the same names, and `activo` is the family's active byte; the
// family's other operations (and its saved record, the active byte and the world id) keep the
// family's own behaviour.
#pragma once

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "base/Vectores.h"

#include <cstdint>

class NodoDatos;

class ObjetoAnimado : public ObjetoEfecto {
public:
    static constexpr uint32_t kTamFichero = 50;  // "ABI", at most 49 characters
    static constexpr uint32_t kTamSecuencia = 50;  // "SECUENCIA", at most 49 characters
    static constexpr uint32_t kTamSombra = 40;  // "SOMBRA", at most 39 characters
    // Shadow modes handed to the instance.
    static constexpr int32_t kSombraPropia = 0, kSombraSeparada = 1, kSinSombra = 2;

    ObjetoAnimado() = default;
    ~ObjetoAnimado() override;
    ObjetoAnimado(const ObjetoAnimado&) = delete;
    ObjetoAnimado& operator=(const ObjetoAnimado&) = delete;

    // Releases, then reads the definition block and makes the object. 0, or 1 (not loaded) when
    // the block is missing or the instance cannot be made (a file that does not exist).
    int32_t Lee(const NodoDatos* nodo) override;
    // The same from values: the file, the animation (null or empty: the first), the scenario,
    // the place, the heading (binary angle), the shadow mode, the sorting cylinder and the
    // starting frame.
    int32_t Crea(const char* fichero, const char* secuencia, int32_t escenario, const Vector3D& posicion,
                 uint32_t angulo, int32_t modoSombra, float radio, float altura, float frameInicial);
    // Releases the instance when loaded; not loaded.
    void Libera() override;
    // One tick of the instance.
    void Actualiza() override;

    // The binary angle of a whole number of degrees (truncated).
    static uint32_t AnguloDeGrados(int32_t grados);
    // The shadow mode a "SOMBRA" text names.
    static int32_t ModoSombra(const char* texto);

    InstanciaGrafica& GetInstancia() { return instancia; }
    const InstanciaGrafica& GetInstancia() const { return instancia; }

private:
    int32_t Monta(const char* fichero, const char* secuencia, int32_t escenario, const Vector3D& posicion,
                  uint32_t angulo, int32_t modoSombra, float radio, float altura, float frameInicial);

    InstanciaGrafica instancia;
};
