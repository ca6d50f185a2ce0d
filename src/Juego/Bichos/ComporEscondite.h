// The hiding places: a scenery object characters hide in (a cupboard, a barrel, a bush: behaviour
// kind 51) and a pit dug in the ground (kind 65). Both keep their hidden characters in a
// `ListaEscondidos`, count them against a capacity and put them out again at a free spot around the
// object; the record they publish as kind data (`DatosEscondite`) is what the characters' hiding
// action and the cursor read.
//
// While characters are entering (30 ticks each), while an enemy is after the place and, for the
// hiding place proper, while a living character is hidden there, the owner stays in the world's
// lists VISI and EJEC (the place is "active"); otherwise it leaves them again.
//
// Life: created by class name -> `Inicializa` ("CUANTOS_CABEN", "SOLO_CANIJOS", "CUADRICULA",
// "AGACHARSE") -> `SetDueno` (publishes the record, sets the owner's mask bits) -> events 137 to
// 140 and 5 while the mission runs -> `QuitaDueno` / destruction.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Bichos/ListaEscondidos.h"

struct PosMundo;

// What the two hiding places share; the few ways they differ are the virtual questions below.
class ComporLugarEscondite : public Compor {
public:
    // The ticks a character counts as entering after it hid.
    static constexpr int32_t TICKS_ENTRADA = 30;
    // How far beyond the owner's volume a free spot is looked for, and the step of the search.
    static constexpr float HOLGURA_SALIDA = 0.1f;
    // The owner's object mask bits (second mask), and the first mask's bit of "CUADRICULA".
    static constexpr uint32_t MASCARA_B_ESCONDITE = 0x80000;
    static constexpr uint32_t MASCARA_B_FOSA = 0x2000000;
    static constexpr uint32_t MASCARA_A_CUADRICULA = 0x10;
    // The owner's bit in the second perception word while it is a hiding place.
    static constexpr uint32_t PERCEPCION_B_ESCONDITE = 0x1;
    // The hidden characters' state bits the place reads: dead, out of action, crouched, small.
    static constexpr uint32_t ESTADO_MUERTO = 0x1;
    static constexpr uint32_t ESTADO_FUERA_DE_COMBATE = 0x20;
    static constexpr uint32_t ESTADO_AGACHADO = 0x80;
    static constexpr uint32_t ESTADO_CANIJO = 0x400;

    // A character that hid a moment ago, and the ticks it still counts as entering.
    struct Entrante {
        Bicho* bicho = nullptr;
        int32_t ticks = TICKS_ENTRADA;
    };

    ~ComporLugarEscondite() override;
    uint8_t Libera() override;
    // While active: the entering countdown and the release of the owner's lists.
    void Actualiza() override;
    // 5 impact (shared among the living hidden), 137 hide, 138 to 140 bring out.
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    // The owner's selection zone follows it to its place.
    void PostActualiza() override;
    // The base part, the record's first fields, the entering characters, the hidden list (its
    // flag, its owner, each hidden character with its list bits), the active word. A load that
    // fails leaves the behaviour released and empty: 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    const DatosEscondite& GetDatos() const { return datos; }
    bool IsActivo() const { return activo != 0; }
    const std::vector<Entrante>& GetEntrantes() const { return entrantes; }
    ListaEscondidos& GetEscondidos() { return escondidos; }
    // Whether a character other than `bicho`, neither dead nor out of action, is hidden here.
    bool TieneOtroEscondido(const Bicho* bicho) const;
    // Whether a character of a side other than `bando`, neither dead nor out of action, is hidden
    // here: a bullet impact hits the place only then.
    bool TieneEscondidoDeBandoDistinto(int32_t bando) const;

    // Where a character comes out at a free spot around the owner, searching from `inicio` by
    // 10 degrees, alternately on each side; false after a full turn without an acceptable floor.
    bool BuscaSitioLibre(uint32_t inicio, PosMundo& salida, uint32_t& angulo) const;

protected:
    ComporLugarEscondite() = default;

    virtual int32_t GetCodigoTipo() const = 0;
    virtual uint32_t GetMascaraB() const = 0;
    // The pit differs: no graphic mode, no crouch animation, no exit toward a point, lists kept
    // until the tick, a tick release that ignores the hidden, the kind kept on unbinding.
    virtual bool IsFosa() const = 0;

private:
    void Esconde(Bicho* bicho);
    // Brings the character out at the point; a failure leaves it hidden and the count unchanged.
    void Saca(Bicho* bicho, const PosMundo& salida, uint32_t angulo);
    void SacaHaciaPunto(const PeticionEscondite& peticion);
    void SacaEnSitioLibre(const PeticionEscondite& peticion);
    void EntraEnListas();
    void SaleDeListas();
    // Whether the condition holds for some hidden character.
    template <typename Condicion>
    bool IsAlgunEscondido(Condicion condicion) const;
    bool IsAlgunEscondidoVivo() const;
    bool IsAcosado() const;
    void VaciaEntrantes() { entrantes.clear(); }
    // No one entering or hidden, the record as read from no data, inactive.
    void Vacia();
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaEscondidos(int32_t direccion, FlujoGrabaCarga* flujo);

    DatosEscondite datos;
    std::vector<Entrante> entrantes;
    int32_t activo = 0;
    ListaEscondidos escondidos;
};

class ComporEscondite : public ComporLugarEscondite {
public:
    ~ComporEscondite() override { DestruyeBase(); }
    // True when the object is a hiding place (kind 51) holding a character other than `bicho`
    // that is neither dead nor out of action.
    static bool IsEsconditeOcupadoPorOtro(const Bicho* objeto, const Bicho* bicho);
    // False for an object that is not a hiding place.
    static bool TieneEscondidoDeOtroBando(const Bicho* objeto, int32_t bando);

protected:
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ESCONDITE; }
    uint32_t GetMascaraB() const override { return MASCARA_B_ESCONDITE; }
    bool IsFosa() const override { return false; }
};

class ComporEsconditeFosa : public ComporLugarEscondite {
public:
    ~ComporEsconditeFosa() override { DestruyeBase(); }
    // The same question for a hiding pit (kind 65).
    static bool IsFosaOcupadaPorOtro(const Bicho* objeto, const Bicho* bicho);
    static bool TieneEscondidoDeOtroBando(const Bicho* objeto, int32_t bando);

protected:
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ESCONDITE_FOSA; }
    uint32_t GetMascaraB() const override { return MASCARA_B_ESCONDITE | MASCARA_B_FOSA; }
    bool IsFosa() const override { return true; }
};
