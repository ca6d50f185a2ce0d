// The behaviour component: the part of a bicho that decides what the bicho does. Every behaviour
// class derives from `Compor` and is created by class name through `RegistroCompor`; a bicho has
// at most one. This base fixes the contract between a bicho and its behaviour: the nineteen
// operations, when the bicho calls each, what each does when a class leaves it alone, and how the
// base part of every behaviour is saved.
//
// Life: created (not initialised, no owner) -> `Inicializa` -> `SetDueno` -> `PostActualiza` ->
// ticks and events -> deleted by its bicho. After a saved game: created by name -> `Serializa`
// (reading) -> `PublicaTipo` -> ticks and events.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

// The length of the buffer `GetNombreArma` fills.
constexpr int32_t TAM_NOMBRE_ARMA = 32;

class Compor {
public:
    Compor() = default;
    Compor(const Compor&) = delete;
    Compor& operator=(const Compor&) = delete;
    // Clears the initialised flag.
    virtual ~Compor();

    // Clears the initialised flag and returns its old value. A class that builds things in
    // `Inicializa` releases them here and ends with this base step.
    virtual uint8_t Libera();
    // Every tick, from the bicho's tick (also while the bicho's other parts are stopped).
    virtual void Actualiza() {}
    // Every event delivered to the bicho (code 0 to 347).
    virtual void RecibeEvento(int32_t codigo, void* parametro);
    // Configuration from the behaviour's node: the base releases (through `Libera`), sets
    // initialised, clears the owner and answers 0; a class calls it first, then reads its keys.
    virtual int32_t Inicializa(const NodoDatos* nodo);
    // As `Inicializa` without a node.
    virtual int32_t InicializaDefecto();
    // Binds the owner: 1 (and nothing changed) when one is already bound, else 0. A class binds
    // its parts here and publishes its kind code and kind data into the owner.
    virtual int32_t SetDueno(Bicho* nuevoDueno);
    virtual void QuitaDueno();
    // Once per bicho after a whole saved world was read: a class re-establishes what `SetDueno`
    // set up and the save does not hold (its kind code and data, links to other parts).
    virtual void PublicaTipo() {}
    // Once, when the bicho enters the world.
    virtual void PostActualiza() {}
    virtual void AlCambiarPosicion() {}
    // An item of that many grams was taken or put away.
    virtual void AlAnadirObjeto(int32_t pesoGramos);
    virtual void AlQuitarObjeto(int32_t pesoGramos);
    // Just before the bicho is queued for removal from the world.
    virtual void AlRetirar() {}
    // The weapon model part to show while the behaviour is held: writes it into a buffer of
    // `TAM_NOMBRE_ARMA` characters and answers true. The base writes an empty text: false.
    virtual bool GetNombreArma(char* nombre);
    // The tooltip, or null to take the bicho's own.
    virtual const char* GetTextoInfo();
    // The inventory graphic name; the base writes an empty text.
    virtual char* GetNombre(char* buffer);
    // The interface's status line; the base writes nothing and answers false.
    virtual bool GetTextoEstado(char* buffer, int32_t longitud);
    // Saves (direccion non-zero) or loads (0) the base part: the initialised flag and, when set,
    // the owner by name. A class saves this part first, then its own fields.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // The step that ends every class's destructor: clears initialised, answers the old flag.
    uint8_t DestruyeBase();
    // Clears the owner (a class's loader runs it before loading the owner).
    void QuitaDuenoBase() { dueno = nullptr; }

    Bicho* GetDueno() const { return dueno; }
    bool IsInicializado() const { return inicializado != 0; }

protected:
    // The bicho the behaviour belongs to, null until bound: the bicho owns its behaviour and
    // deletes it before going away itself.
    Bicho* dueno = nullptr;
    uint8_t inicializado = 0;
};
