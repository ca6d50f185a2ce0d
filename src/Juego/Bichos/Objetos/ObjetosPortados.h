// The items a bicho carries, and the bichos that ride inside a trailer.
//
// Taking an item takes it out of every world list and hides it; the item keeps existing, follows
// its carrier every tick and goes back into exactly the lists it was in when taken once it is
// dropped. An entry may be set aside (bit 0 of its mark): it stays carried, weighs and follows,
// but searches and counts skip it. Searches walk from the oldest entry to the newest.
//
// The occupants of a trailer leave every world list but the execution list and move with it.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

struct EntradaObjetoPortado {
    Bicho* objeto = nullptr;
    uint16_t listas = 0;  // the item's world lists when it was taken
    uint32_t marca = 0;  // bit 0: set aside
};

constexpr uint32_t MARCA_APARTADO = 1;

class ObjetosPortados {
public:
    ObjetosPortados() = default;
    ObjetosPortados(const ObjetosPortados&) = delete;
    ObjetosPortados& operator=(const ObjetosPortados&) = delete;
    ~ObjetosPortados() { Vacia(); }

    int32_t Inicializa(Bicho* portador);
    void Libera();
    void Vacia();
    void LimpiaDueno() { portador = nullptr; }

    // Takes the item: out of the world lists, carried, hidden, appended; 0.
    int32_t Anade(Bicho* objeto);
    // Drops the item (its first entry not set aside) at the place: shown and back into its saved
    // lists; nothing when it is not carried here. 0.
    int32_t Quita(Bicho* objeto, const Vector3D& posicion, PoligonoMapa* poligono, int32_t escena);
    // Removes the item's entry and clears its carrier; the item stays out of the lists and hidden.
    int32_t QuitaSinRestaurar(Bicho* objeto);
    // Removes the entry and puts the item back into its saved lists, shown where it stands.
    int32_t QuitaYRestaura(Bicho* objeto);
    // Moves the item's entry (not set aside) to another carrier's list; 1 when not carried here.
    int32_t PasaA(ObjetosPortados* destino, Bicho* objeto);
    // Appends an existing record (mark cleared, carrier set); 1 for a null record.
    int32_t AnadeEntrada(EntradaObjetoPortado* entrada);
    EntradaObjetoPortado* BuscaEntrada(const Bicho* objeto);
    void MarcaEntrada(const Bicho* objeto, bool marcada);
    bool IsEntradaMarcada(const Bicho* objeto);
    // Every entry whose item follows its carrier is put at the carrier's place.
    void SigueAPortador();
    CLista<EntradaObjetoPortado*>& GetLista() { return entradas; }

    Bicho* BuscaPorTipo(int32_t tipo, const Bicho* excluido);
    bool TieneTipo(int32_t tipo) { return BuscaPorTipo(tipo, nullptr) != nullptr; }
    int32_t CuentaTipo(int32_t tipo);
    Bicho* BuscaTraje(int32_t tipoTraje, const Bicho* excluido);
    bool TieneTraje(int32_t tipoTraje) { return BuscaTraje(tipoTraje, nullptr) != nullptr; }
    Bicho* BuscaUniformeDeRango(int32_t rango, const Bicho* excluido);
    bool TieneUniformeDeRango(int32_t rango) { return BuscaUniformeDeRango(rango, nullptr) != nullptr; }
    Bicho* BuscaCargador(int32_t tipoCargador, const Bicho* excluido);
    Bicho* BuscaTrapo(int32_t rango, const Bicho* excluido);
    Bicho* BuscaArmaDeTipo(int32_t tipoArma, const Bicho* excluido, uint8_t soloLimitada);
    Bicho* BuscaArmaMunicionLimitada(int32_t tipoArma, const Bicho* excluido);
    Bicho* BuscaArmaMunicionInfinita(int32_t tipoArma, const Bicho* excluido);
    int32_t Cuenta();
    // Entries not set aside whose item is neither dead nor destroyed.
    int32_t CuentaUtiles();
    Bicho* GetPrimero();
    // The item of the i-th entry, set aside or not, oldest first; null past the end.
    Bicho* GetObjetoEn(int32_t indice);
    // Grams, set-aside items included.
    int32_t PesoTotal();
    bool PesoPorDebajoDe(int32_t limite);

    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetPortador() const { return portador; }

private:
    template <typename F>
    Bicho* Busca(const Bicho* excluido, F&& acepta);
    NodoAnillo* NodoDe(const Bicho* objeto, bool inclusoApartado);
    int32_t AnadeALista(EntradaObjetoPortado* entrada);

    uint8_t configurado = 0;
    Bicho* portador = nullptr;
    CLista<EntradaObjetoPortado*> entradas;
};

struct EntradaOcupante {
    Bicho* ocupante = nullptr;
    uint16_t listas = 0;
};

class OcupantesRemolque {
public:
    OcupantesRemolque() = default;
    OcupantesRemolque(const OcupantesRemolque&) = delete;
    OcupantesRemolque& operator=(const OcupantesRemolque&) = delete;
    ~OcupantesRemolque() { Vacia(); }

    int32_t Inicializa(Bicho* dueno);
    void Libera();
    void Vacia();
    void LimpiaDueno() { dueno = nullptr; }
    // The bicho leaves every world list but the execution list and rides inside; 0.
    int32_t Anade(Bicho* ocupante);
    // Back into its saved lists where it stands; 0 (also when absent).
    int32_t Quita(Bicho* ocupante);
    // Out at the place, back into its saved lists; 0 (also when absent).
    int32_t Saca(Bicho* ocupante, const Vector3D& posicion, PoligonoMapa* poligono, int32_t escena);
    bool Contiene(const Bicho* ocupante);
    void SigueAPortador();
    CLista<EntradaOcupante*>& GetLista() { return entradas; }

    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetDueno() const { return dueno; }

private:
    NodoAnillo* NodoDe(const Bicho* ocupante);

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    CLista<EntradaOcupante*> entradas;
};

// Places a bicho read inside a carrier ("BICHOS" of the carrier's entry) among the items the
// carrier carries: taken into its backpack when it has a footprint, else only carried. 0, or 1 for
// a carrier with a cabin (its cabin places such bichos) or without carried items.
int32_t ColocaObjetoEnPortador(Bicho* portador, Bicho* bicho);
// Puts a bicho at a place of a scene (its scene, position and floor polygon).
void ColocaBichoEnEscena(Bicho* bicho, int32_t escena, const Vector3D& posicion, PoligonoMapa* poligono);
