// How the parts of a bicho built by other parts of the game save themselves inside the bicho's
// save record: the bicho writes where each part sits and whether it is there (a presence word or
// a class name); the part's own fields are written and read through this face, which each part's
// builder fills in and hands over with `PonServiciosGrabaBicho`. Until then no such part exists:
// a record that says one is present cannot be read (the part cannot be made), and saving one
// fails.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;

enum ParteGrabada : int32_t {
    PARTE_HABITACULO = 0,  // the cabin record
    PARTE_APUNTADOR,  // the weapon aimer record
    PARTE_OCUPANTES,  // the occupants record
    PARTE_ANIMADOR,  // by class name
    PARTE_OBJETO_MUNDO,  // the world object record
    PARTE_SILUETA,  // the world object record
    PARTE_VISTA,  // by class name
    PARTE_MOTOR,  // by class name
    PARTE_ACCION,  // by class name
    PARTE_OIDO,
    PARTE_OLFATO,
    PARTE_APROXIMACION,  // the approach data record
    PARTE_PASAJERO,
    PARTE_ESTADO_LOGICO,  // the logical state record
    PARTE_PORTADOS,  // the carried items record
    PARTE_MOCHILA,  // the backpack record
    PARTE_COMPOR,  // by class name; its own save is `Compor::Serializa`
    NUM_PARTES_GRABADAS
};

class ServiciosGrabaBicho {
public:
    virtual ~ServiciosGrabaBicho() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }
    // The class name of a part made by class name; null when unknown (the save fails). A
    // behaviour's name comes from the behaviour registry, an animator's from the animator
    // registry.
    virtual const char* GetNombreClase(ParteGrabada tipo, const void* parte);
    // A new part of that class, or of the part's one class; null when it cannot be made. A part
    // made here is released like any other, through the bicho's parts face (`ServiciosBicho`).
    // The carried items, the backpack and the occupants are made here (`Objetos/`).
    virtual void* CreaPorNombre(ParteGrabada, const char*) { return nullptr; }
    virtual void* Crea(ParteGrabada tipo, Bicho* bicho);
    // The part's own fields, saved (direccion non-zero) or loaded; 0, or 1 on failure. An
    // animator saves its own record (`Animador::Serializa`).
    virtual int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho);
    // The narrow passage a bicho reserves, by name ("" none): a named position, found by its
    // name in the world's bank through the save hook.
    virtual const char* GetNombreReserva(const void* reserva);
    virtual void* BuscaReserva(const char* nombre);
};

ServiciosGrabaBicho& GetServiciosGrabaBicho();
void PonServiciosGrabaBicho(ServiciosGrabaBicho* servicios);

// A four-character block marker ("ENCU", "ENTE"...) as the four bytes of its text: written as it
// is, and checked on load (1 when the bytes read differ), so that a stream out of step is
// refused there. The parts that save their own records with markers use it too.
int32_t GrabaCargaMarcaBloque(int32_t direccion, const char* marca, FlujoGrabaCarga* flujo);
