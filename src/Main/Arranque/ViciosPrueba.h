// Test stand-ins for the tobacco and bottle items of a developer run ("-PruebaVicios L"), a test
// harness: the game has no behaviour for these items yet, so the mission's cigarettes and bottles
// lie about as plain bichos that no soldier notices. With the switch, the behaviour rows
// "ComporTabaco" and "ComporBotella" make these classes while the program runs, so that every
// such item the mission reads, splits off a pack or loads from a saved game gets one. Only the
// items of the list L (names separated by commas) and those made while the mission runs (a
// cigarette split off a pack) come alive: the others stay as unnoticed as without the switch, so
// that a run's story holds only the items it is about. A name written "NAME:NARCOTIZADA" is a
// bottle drugged (event 242) as the mission's first tick ends; one written "NAME@CARRIER" (after
// the drug mark, if any) is put into that character's backpack then, and comes alive only there,
// so that nobody notices it where the mission laid it. One written "NAME:MOCHILA" names a
// character, not an item: the demo's enemy soldiers carry no backpack, so none can pick an item
// up; such a character is given an empty backpack of 4 by 6 cells then, when it has none. The
// rows are empty again at shutdown.
//
// Each answers only what the soldiers, the patrols and the squad's throws ask of such an item:
//  - cigarettes: kind 19 with its record {cigarettes ("NUMCIGARROS", 0), units ("NUMUNIDADES",
//    1), claimed (1 while a soldier goes for the packet), flight ticks}; the owner is marked as
//    tobacco to pick up (interface word 0x80) and to be seen (creature word 0x1000000); event 167
//    with a soldier claims it (second creature word 0x800, so that no other soldier goes for it),
//    168 lets it go;
//  - a bottle: kind 17 without a record, 112 once drugged; the owner is marked as a bottle to pick
//    up (interface word 0x40) and to be seen (second creature word 0x40);
//  - both, thrown (event 129, whose record starts with the thrower): out of the selectable and
//    visible lists, ticking for a flight of one tick each 30 units from the thrower to where the
//    item lies (at least one), then visible and back in those lists.
// A saved game keeps each one's fields after the behaviour's base part; a count out of range is
// refused on load.
//
// A name a mission item may not have, an empty list or one of over 64 names is refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/Compor.h"

// The flight of a thrown item, shared by both stand-ins.
class ViciosPruebaBase : public Compor {
public:
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    void QuitaDueno() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Brings it alive (published) when it was not.
    void Aviva();

protected:
    // The item's own fields, after the base part and the flight.
    virtual int32_t SerializaPropio(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    // Publishes the kind and the owner's marks (also after a saved game is read).
    virtual void Publica() = 0;
    virtual void Despublica() = 0;

    // Whether the item is one of the run's: a stand-in that is not publishes and answers nothing.
    bool IsViva() const { return viva != 0; }
    // Decides it when the owner is bound.
    void DecideViva();

    uint8_t viva = 0;
    int32_t ticksVuelo = 0;
};

class TabacoPrueba : public ViciosPruebaBase {
public:
    static constexpr int32_t TIPO = 19;
    static constexpr int32_t EVENTO_RECLAMA = 167;
    static constexpr int32_t EVENTO_SUELTA = 168;

    ~TabacoPrueba() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PublicaTipo() override { Publica(); }
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The kind data, in this order.
    int32_t datos[4] = {0, 1, 0, 0};

protected:
    int32_t SerializaPropio(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Publica() override;
    void Despublica() override;
};

class BotellaPrueba : public ViciosPruebaBase {
public:
    static constexpr int32_t TIPO = 17;
    static constexpr int32_t TIPO_NARCOTIZADA = 112;
    static constexpr int32_t EVENTO_NARCOTIZA = 242;

    ~BotellaPrueba() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PublicaTipo() override { Publica(); }
    void RecibeEvento(int32_t codigo, void* parametro) override;
    bool IsNarcotizada() const { return narcotizada != 0; }

protected:
    int32_t SerializaPropio(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Publica() override;
    void Despublica() override;

private:
    uint8_t narcotizada = 0;
};

struct ObjetoViciosPrueba {
    std::string nombre;
    bool narcotizada = false;
    std::string portador;  // empty: alive where it lies
    bool mochila = false;  // a character given a backpack
};

// Reads the list: false, with why in `error`, at the first bad name.
bool LeeListaViciosPrueba(const std::string& texto, std::vector<ObjetoViciosPrueba>& objetos, std::string& error);
// The two rows make the stand-ins from here on, alive for the items of the list; at most once
// until they are taken back.
void InstalaViciosPrueba(const std::vector<ObjetoViciosPrueba>& objetos);
// From the mission's first tick on, every stand-in made is alive.
void PonViciosPruebaEnCurso();
// The rows as they were: empty. Only once no stand-in is left (at shutdown, the world gone).
void RetiraViciosPrueba();
// Whether the rows make the stand-ins now.
bool IsViciosPruebaInstalados();
// Hands each item of the installed list so written to its carrier, alive, and drugs each bottle so
// written; false, with the first name that is not a stand-in of the running mission (or a carrier
// that is not one of its characters, or that cannot take it) in `error`.
bool ReparteViciosPrueba(std::string& error);
