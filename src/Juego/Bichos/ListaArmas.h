// The weapons a computer-controlled shooter fires with: a weapon slot (`ArmaEnMano`) for every
// weapon item its owner carries, an ammunition record for every loaded magazine it carries, and
// the entries that pair each weapon with the magazine it draws on; the best usable weapon is
// chosen by priority. Each slot owns the shot object that does the firing for its weapon kind.
//
// Shot objects belong to the part of the game that builds the shots; the slots reach them only
// through `ServiciosArmas`, which that part hands over. While none is given no shot object can be
// made, and a slot without one cannot fire.
#pragma once

#include <cstdint>
#include <vector>

#include "base/CLista.h"

class Bicho;
class Disparo;
class FlujoGrabaCarga;

// The weapon kinds: 1 "ALEMAN_Z" to 21 "CHUSMA_GRANADA_GRANADERO"; 0 none.
constexpr int32_t NUM_TIPOS_ARMA = 22;

class ServiciosArmas {
public:
    virtual ~ServiciosArmas() = default;
    // A new shot object of that class ("DisparoPistola"...); null when it cannot be made.
    virtual Disparo* CreaDisparo(const char*) { return nullptr; }
    // Binds it to its owner: 0, or non-zero when it cannot fire for that owner.
    virtual int32_t IniciaDisparo(Disparo*, Bicho*) { return 1; }
    // Its release, then its deletion.
    virtual void LiberaDisparo(Disparo*) {}
    virtual void DestruyeDisparo(Disparo*) {}
    // Saves (non-zero) or loads (0) its own fields: 0, or non-zero on error.
    virtual int32_t SerializaDisparo(Disparo*, int32_t, FlujoGrabaCarga*) { return 1; }
};
void PonServiciosArmas(ServiciosArmas* servicios);
ServiciosArmas& GetServiciosArmas();

// The weapon kind of a weapon item's kind for a side (0 allied, 1 German; 0 otherwise).
int32_t GetTipoArmaPorBando(int32_t tipoObjeto, int32_t bando);
uint32_t GetPrioridadArma(int32_t tipoArma);
bool IsArmaConLineaDeTiro(int32_t tipoArma);
// The class of the shot object of a weapon kind; null for none.
const char* GetClaseDisparo(int32_t tipoArma);
int32_t GetNumTiposArma();
// The name of a weapon kind ("ALEMAN_Z"...; the empty name for 0); null outside 0 to 21.
const char* GetNombreTipoArma(int32_t tipoArma);
// The first kind whose name matches without regard to case; 0 when none does.
int32_t GetTipoArmaPorNombre(const char* nombre);
// The value of a weapon kind; -1 outside 1 to 21.
int32_t GetValorTipoArma(int32_t tipoArma);
// The display text of a weapon kind from the string table (its fallback text when the key is
// missing); empty outside 0 to 21 or without a string table.
const char* GetTextoTipoArma(int32_t tipoArma);

struct ArmaEnMano {
    ArmaEnMano() = default;
    ArmaEnMano(const ArmaEnMano&) = delete;
    ArmaEnMano& operator=(const ArmaEnMano&) = delete;
    ~ArmaEnMano() { Libera(); }

    int32_t Inicializa();
    // Replaces the shot object by one of the kind, bound to the owner: 1 when the slot ends
    // without one, else 0.
    int32_t SetTipoArma(int32_t tipo, Bicho* nuevoDueno);
    // The slot from a weapon item, or from an item kind alone: 0 when it has a shot object.
    int32_t ConfiguraConObjeto(Bicho* item, Bicho* nuevoDueno);
    int32_t ConfiguraConTipo(int32_t tipo, Bicho* nuevoDueno);
    void Libera();
    // The presence word of the shot object, then its own fields; the shot object is made again
    // by the slot's weapon kind. 0, or non-zero on error.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    int32_t generacion = 0;
    Bicho* dueno = nullptr;
    Bicho* objeto = nullptr;
    Disparo* disparo = nullptr;
    int32_t tipoObjeto = 0;
    int32_t tipoArma = 0;
    uint8_t usaMunicion = 0;
    uint8_t lineaDeTiro = 0;
    uint32_t prioridad = 0;

private:
    void Rellena(int32_t tipo, Bicho* nuevoDueno);
    void DestruyeDisparo();
};

struct RegistroMunicion {
    uint8_t configurado = 0;
    int32_t generacion = 0;
    Bicho* dueno = nullptr;
    Bicho* cargador = nullptr;

    // Spends one cartridge; the last one takes the magazine out of its stack, hides it and
    // queues it for deletion.
    void Gasta();
    int32_t GetBalas() const;
};

struct EntradaArma {
    ArmaEnMano* arma = nullptr;
    RegistroMunicion* municion = nullptr;
};

class ListaArmas {
public:
    ListaArmas();
    ~ListaArmas() { Libera(); }
    ListaArmas(const ListaArmas&) = delete;
    ListaArmas& operator=(const ListaArmas&) = delete;

    // Binds, scans and rebuilds: 1 when a record could not be made.
    int32_t SetDueno(Bicho* nuevoDueno);
    void QuitaDueno();
    void Libera();
    // Rescans at most once per tick unless forced: true when a record could not be made.
    bool Actualiza(bool forzado);
    void AnadeArmaPropia(int32_t tipo, Bicho* nuevoDueno);
    bool BuscaTipo(int32_t tipoArma, EntradaArma& salida) const;
    bool EligeMejor(EntradaArma& salida) const;
    static bool IsUsable(const EntradaArma& entrada);
    bool ContieneEntrada(const EntradaArma& entrada) const;
    // The entry of that weapon item (null: the own weapon) and magazine, by their owners; the
    // slot must be held here; the magazine's record is null when it is not.
    bool BuscaEntrada(Bicho* duenoArma, Bicho* item, Bicho* cargador, Bicho* duenoCargador, EntradaArma& salida);
    // The entries as four bicho names each; reading pairs them with the slots and records held.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    const std::vector<EntradaArma>& GetEntradas() const { return entradas; }
    CLista<ArmaEnMano*>& GetArmas() { return armas; }
    void Tick() { ++ticks; }

    uint8_t configurado = 0;
    int32_t ticks = 0;
    int32_t ticksVistos = 65535;
    int32_t generacion = 0;
    Bicho* dueno = nullptr;
    ArmaEnMano armaPropia;

private:
    bool EscaneaArmas(bool& cambio);
    bool EscaneaMuniciones(bool& cambio);
    void Reconstruye();
    void BorraTodo();
    ArmaEnMano* BuscaArma(const Bicho* item) const;
    RegistroMunicion* BuscaMunicion(const Bicho* cargador) const;

    CLista<ArmaEnMano*> armas;
    CLista<RegistroMunicion*> municiones;
    std::vector<EntradaArma> entradas;
};
