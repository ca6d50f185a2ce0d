// The mission-type object: the behaviour of its own that a mission names under "LOCAL" /
// "MISION" of its "INTENDENCIA" section (a boat race, a submarine that leaves, an invasion in
// waves). The mission logic owns exactly one, made by `CreaLogicaMision` from the code table;
// the base object does nothing, reads nothing and answers 0 or false, and every type replaces only
// the operations it needs.
//
// Saved form (after the 32-bit type number the mission logic writes): the configured byte and,
// when it is 1, the configured byte once more; nothing else follows an object that is not
// configured. A configured type then writes its own fields. On load a type first resets its own
// fields, then reads; a form that fails releases what the type holds and clears configured.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/ListasMundoEnCurso.h"

class Bicho;
class FlujoGrabaCarga;
class GELienzo;
class GrupoScript;
class Intendencia;
class NodoDatos;
struct PosMundo;

// The code table's numbers.
enum TipoLogicaMision : int32_t {
    LOGICA_NINGUNA = 0,
    LOGICA_BU = 1,
    LOGICA_CZ = 2,
    LOGICA_HL = 3,
    LOGICA_IS = 4,
    LOGICA_KW = 5,
    LOGICA_PA = 6,
    LOGICA_PT = 7,
    LOGICA_QZ = 8,
    LOGICA_SB = 9,
    LOGICA_SB_NOCTURNA = 10,
    LOGICA_SH = 11,
    LOGICA_ECL = 12,
    LOGICA_TU02 = 13,
    LOGICA_VERSUS = 14,
};
constexpr int32_t NUM_TIPOS_LOGICA_MISION = 15;
// "MISION" holds at most 31 characters.
constexpr int32_t TAM_CODIGO_LOGICA = 32;

// The number of a code, compared without regard to case ("TK" also names the invasion, 8); -1 for
// an unknown, empty or null code.
int32_t GetNumeroLogicaMision(const char* codigo);
// The code of a number; null outside the table.
const char* GetCodigoLogicaMision(int32_t numero);

class LogicaMision {
public:
    explicit LogicaMision(Intendencia& duena) : intendencia(duena) {}
    virtual ~LogicaMision() = default;
    LogicaMision(const LogicaMision&) = delete;
    LogicaMision& operator=(const LogicaMision&) = delete;

    // Reads the "LOCAL" node (null when absent): 0, or 1 when the type's data is wrong. The
    // base reads nothing and stays unconfigured; every type sets configured first.
    virtual int32_t Lee(const NodoDatos* nodo);
    // After a saved game was read: what the type keeps by name is looked up again.
    virtual void Termina() {}
    // The number of the code table.
    virtual int32_t GetTipo() const { return LOGICA_NINGUNA; }
    // False in every type.
    virtual bool Consulta(int32_t valor);
    // A mission event.
    virtual void RecibeEvento(uint32_t codigo) { (void)codigo; }
    virtual void NotificaMuerte(Bicho* bicho) { (void)bicho; }
    // An object put into a container.
    virtual bool NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor);
    // A world event: who reported it and the place it names (a soldier's lost target).
    virtual bool NotificaEvento(void* emisor, const PosMundo* evento);
    virtual void Pinta(GELienzo& lienzo) { (void)lienzo; }
    // Every tick, and the mission's first tick.
    virtual void Actualiza() {}
    virtual void Inicia() {}
    // 1 writes, 0 reads: 0, or 1 on failure.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurada() const { return configurada != 0; }

protected:
    // The common read step: configured.
    int32_t LeeComun()
    {
        configurada = 1;
        return 0;
    }
    // The configured byte, doubled when 1. On load any other value, or a second byte that is
    // not 1, fails.
    int32_t SerializaCabecera(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- What the types share ----
    // Raises a mission event by its four letters.
    void Lanza(const char* codigo);
    void Lanza(uint32_t codigo);
    // A mission flag by name or index set to `valor` (an unknown one changes nothing).
    void PonFlag(const char* nombre, uint8_t valor);
    void PonFlag(int32_t indice, uint8_t valor);
    // Arms an end situation.
    void LanzaFin(int32_t situacion);
    // The text handed to the current screen.
    static void AvisaPantalla(const char* texto);
    // The character moves into the world's script group of that name (leaving the one it is in).
    static void MueveAGrupo(Bicho* bicho, const char* grupo);
    // Whether a world script group holds the character.
    static bool IsEnGrupo(const Bicho* bicho);
    // The world's script group of that name, and its index (-1 when there is none).
    static GrupoScript* BuscaGrupo(const char* nombre, int32_t* indice);
    // A map zone's index by name; -1 when unknown.
    int32_t GetZona(const char* nombre) const;
    bool IsEnZona(const Bicho* bicho, int32_t zona) const;
    // A name key of at most `tam` - 1 characters into `destino`: 0; 1 when it is missing
    // (`requerida`) or longer than the field (refused, never cut into another name).
    static int32_t LeeNombre(const NodoDatos* nodo, const char* clave, char* destino, int32_t tam, bool requerida);
    // A four-letter event key: 0, or 1 when it is missing.
    static int32_t LeeEvento(const NodoDatos* nodo, const char* clave, uint32_t& evento);

    Intendencia& intendencia;
    uint8_t configurada = 0;
};

// The object of a number, unconfigured and with its own fields cleared; a number outside the
// table makes the base object. Null only when no object could be made.
std::unique_ptr<LogicaMision> CreaObjetoLogicaMision(int32_t numero, Intendencia& duena);

// Character state bits the types read.
constexpr uint32_t LOGICA_ENTIDAD_MUERTO = 0x1;
constexpr uint32_t LOGICA_ENTIDAD_BIT5 = 0x20;
constexpr uint32_t LOGICA_CRIATURA_AMORDAZADO = 0x8000000;
// Behaviour kinds the types look for.
constexpr int32_t LOGICA_COMPOR_SOLDADO = 30;
constexpr int32_t LOGICA_COMPOR_CIVIL = 28;
constexpr int32_t LOGICA_COMPOR_DOCUMENTO = 125;
// Neither dead nor marked by state bit 5.
bool IsBichoEnActivo(const Bicho* bicho);
bool IsBichoAmordazado(const Bicho* bicho);
// Calls `f` on every character of the running world.
template <class F>
void RecorreBichosMundo(F&& f)
{
    CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso();
    if (!bichos) return;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza())
        if (Bicho* b = it.iterador.Actual()) f(b);
}
