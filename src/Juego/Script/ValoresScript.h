// The typed values of the member-script language. Every operand, variable, parameter and query
// result is a `ValorScript`: a handle holding either a scalar (`TipoDatoScript`, codes 0 to 10)
// or a list (`ListaValoresScript`, codes 11 to 20, ListasValoresScript.h). Each scalar type reads
// its literal from a data node, prints itself, tells its truth, compares with another value,
// copies another of its type and saves its payload.
//
// Names held in values are 32-byte fields (31 characters and the terminator); a literal longer
// than that is refused, never cut into another name.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/MiembroScript.h"

class Bicho;
class FlujoGrabaCarga;
class ListaValoresScript;
class NodoDatos;
class PosicionNombrada;
class ValorScript;

// Type codes. -2 only appears in operand-kind columns: any type, inferred from the operand.
enum CodigoTipoScript : int32_t {
    TDS_CUALQUIERA = -2,
    TDS_INDEFINIDO = -1,
    TDS_ETIQUETA = 0,
    TDS_CADENA = 1,
    TDS_NUMERO = 2,
    TDS_ANGULO = 3,
    TDS_POSXYZESC = 4,
    TDS_POSPREDEF = 5,
    TDS_ESTADOLOGICO = 6,
    TDS_BOOL = 7,
    TDS_BICHO = 8,
    TDS_MIEMBRO = 9,
    TDS_FLAGSREACT = 10,
    TDS_LISTA_POSPREDEF = 11,
    TDS_LISTA_BICHO = 12,
    TDS_LISTA_MIEMBRO = 13,
    TDS_LISTA_BOOL = 14,
    TDS_LISTA_NUMERO = 15,
    TDS_LISTA_CADENA = 16,
    TDS_LISTA_POSXYZESC = 17,
    TDS_LISTA_ESTADOLOGICO = 18,
    TDS_LISTA_FLAGSREACT = 19,
    TDS_LISTA_MULTITIPO = 20,
};
constexpr int32_t TDS_PRIMERA_LISTA = TDS_LISTA_POSPREDEF;
constexpr int32_t TDS_ULTIMA_LISTA = TDS_LISTA_MULTITIPO;

constexpr int32_t TAM_NOMBRE_VALOR = 32;  // 31 characters and the terminator

inline bool IsTipoEscalar(int32_t codigo) { return codigo >= TDS_ETIQUETA && codigo <= TDS_FLAGSREACT; }
inline bool IsTipoLista(int32_t codigo) { return codigo >= TDS_PRIMERA_LISTA && codigo <= TDS_ULTIMA_LISTA; }

// The code of a type name ("TDS_NUMERO", "TDS_BICHO{}"...), case ignored; -1 when none.
int32_t GetCodigoTipo(const char* nombre);
// The name of a code; "TDS_INDEFINIDO" for -1, "DESCONOCIDO" for a code without a name.
const char* GetNombreTipo(int32_t codigo);

// The reactivity flags of a member script: bit values and names.
constexpr uint32_t REACTIVO_VER_ENEMIGOS = 1;
constexpr uint32_t REACTIVO_OIR_SONIDOS = 2;
constexpr uint32_t SALIR_DEL_SITIO = 4;
constexpr uint32_t ATENDER_CADAVERES = 8;
constexpr uint32_t ATENDER_DISTRACCIONES = 16;
// The name of one flag's bit value; "DESCONOCIDO" for any other value.
const char* GetNombreFlagReactividad(uint32_t bit);
// The OR of the flags named by the node's items (a single word is one name), case ignored: 0, or
// 1 at the first unknown name (the mask then holds the names before it).
int32_t LeeFlagsReactividad(const NodoDatos* nodo, uint32_t& mascara);
// Each set flag's name in bit order, each followed by "\n" (`unoPorLinea`) or a blank;
// "NINGUN FLAG\n" when none is set. Cut to the buffer; the length written.
int32_t FlagsReactividadATexto(uint32_t mascara, char* buffer, int32_t tam, bool unoPorLinea);

// The words a boolean operand reads as true and as false; null stands for "TRUE" / "FALSE".
struct PalabrasBool {
    const char* verdadero = nullptr;
    const char* falso = nullptr;
};

// Where a literal is being read, for the messages of a failed read.
struct ContextoScript {
    const char* script = "";
    const char* grupo = "";
    int32_t linea = 0;
};

// Base of the eleven scalar types.
class TipoDatoScript {
public:
    explicit TipoDatoScript(int32_t codigo) : tipo(codigo) {}
    TipoDatoScript(const TipoDatoScript&) = delete;
    TipoDatoScript& operator=(const TipoDatoScript&) = delete;
    virtual ~TipoDatoScript() = default;

    // A new scalar of a code 0 to 10 holding its initial value; null for any other code.
    static std::unique_ptr<TipoDatoScript> Crea(int32_t codigo);

    // Back to the initial value (a creature keeps what it holds).
    virtual void Reinicia() {}
    // Reads a literal: 0, or 1 on failure (a message goes to the diagnostic sink). A two-item
    // group whose first item is any type name, ( TDS_NUMERO 5 ), reads its second item.
    int32_t Lee(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras);
    // Looks named references up again: 0, or 1 when one is not found.
    virtual int32_t Resuelve() { return 0; }
    // Copies another value of the same type; another type changes nothing.
    virtual void Asigna(const TipoDatoScript& otro) = 0;
    virtual void Suma(const TipoDatoScript&) {}
    virtual void SumaEntero(int32_t) {}
    // Prints into the buffer (always terminated when `tam` > 0); the length written.
    virtual int32_t ATexto(char* buffer, int32_t tam) const;
    virtual bool IsVerdadero() const { return false; }
    virtual bool IsIgual(const TipoDatoScript&) const { return false; }
    virtual bool IsMenor(const TipoDatoScript&) const { return false; }
    // Computes an operator (codes of OperadoresScript.h) into this value; only booleans do.
    virtual void Opera(const ValorScript*, int32_t, const ValorScript*) {}
    // Saves (1) or loads (0) the payload: 0, or 1 when the stream fails or the data is impossible.
    virtual int32_t Serializa(int32_t, FlujoGrabaCarga*) { return 0; }

    int32_t GetTipo() const { return tipo; }

protected:
    virtual int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) = 0;

private:
    const int32_t tipo;
};

class DatoEtiqueta : public TipoDatoScript {
public:
    DatoEtiqueta() : TipoDatoScript(TDS_ETIQUETA) {}
    void Reinicia() override;
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsIgual(const TipoDatoScript& otro) const override;
    bool IsMenor(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    char nombre[TAM_NOMBRE_VALOR] = {};
    int32_t destino = -1;  // instruction index, -1 until the label is found

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoCadena : public TipoDatoScript {
public:
    DatoCadena() : TipoDatoScript(TDS_CADENA) {}
    void Reinicia() override { texto[0] = '\0'; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    char texto[TAM_NOMBRE_VALOR] = {};

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoNumero : public TipoDatoScript {
public:
    DatoNumero() : TipoDatoScript(TDS_NUMERO) {}
    void Reinicia() override { valor = 0; }
    void Asigna(const TipoDatoScript& otro) override;
    void Suma(const TipoDatoScript& otro) override;
    void SumaEntero(int32_t n) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return valor > 0; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    bool IsMenor(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t valor = 0;

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoAngulo : public TipoDatoScript {
public:
    DatoAngulo() : TipoDatoScript(TDS_ANGULO) {}
    void Reinicia() override { valor = 0; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return valor != 0; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    bool IsMenor(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Whole degrees, the binary angle read as signed and truncated: 270 degrees gives -90.
    int32_t GetGrados() const;

    uint32_t valor = 0;  // 2^32 to the full turn

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoPosicion : public TipoDatoScript {
public:
    DatoPosicion() : TipoDatoScript(TDS_POSXYZESC) {}
    void Reinicia() override { posicion = PosMundo{}; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    PosMundo posicion;  // the polygon is the floor the point lies on, or null

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoPosPredef : public TipoDatoScript {
public:
    DatoPosPredef() : TipoDatoScript(TDS_POSPREDEF) {}
    void Reinicia() override { posicion = nullptr; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override;
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    PosicionNombrada* posicion = nullptr;  // of the world's position bank

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoEstadoLogico : public TipoDatoScript {
public:
    DatoEstadoLogico() : TipoDatoScript(TDS_ESTADOLOGICO) {}
    void Reinicia() override { estado = -1; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return estado != -1; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t estado = -1;

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoBool : public TipoDatoScript {
public:
    DatoBool() : TipoDatoScript(TDS_BOOL) {}
    void Reinicia() override { valor = false; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return valor; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    void Opera(const ValorScript* izquierda, int32_t operador, const ValorScript* derecha) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool valor = false;

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoBicho : public TipoDatoScript {
public:
    DatoBicho() : TipoDatoScript(TDS_BICHO) {}
    // A creature keeps what it holds.
    void Reinicia() override {}
    // The creature of the name in the running world; "-" stands for no creature and always
    // resolves. 1 when the name is not found.
    int32_t Resuelve() override;
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return bicho != nullptr; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* bicho = nullptr;
    char nombre[TAM_NOMBRE_VALOR] = {};

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoMiembro : public TipoDatoScript {
public:
    DatoMiembro() : TipoDatoScript(TDS_MIEMBRO) {}
    void Reinicia() override { miembro.Limpia(); }
    // The member reference of the name: a creature, else an entity; 1 when neither is found.
    int32_t Resuelve() override { return miembro.Resuelve(); }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return miembro.IsResuelto(); }
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override
    {
        return miembro.Serializa(direccion, flujo);
    }

    MiembroScript miembro;

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

class DatoFlagsReact : public TipoDatoScript {
public:
    DatoFlagsReact() : TipoDatoScript(TDS_FLAGSREACT) {}
    void Reinicia() override { flags = 0; }
    void Asigna(const TipoDatoScript& otro) override;
    int32_t ATexto(char* buffer, int32_t tam) const override;
    bool IsVerdadero() const override { return flags != 0; }
    bool IsIgual(const TipoDatoScript& otro) const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    uint32_t flags = 0;

protected:
    int32_t LeeLiteral(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras) override;
};

// The handle. A value of a scalar type holds only its scalar, one of a list type only its list.
class ValorScript {
public:
    ValorScript();
    ValorScript(const ValorScript&) = delete;
    ValorScript& operator=(const ValorScript&) = delete;
    ~ValorScript();

    // Codes 0 to 10: the scalar of that code (kept and reset when it already is one), the list
    // dropped. Codes 11 to 20: an empty list of that type, the scalar dropped. 0, or 1 for -1, -2
    // or another negative code (nothing changes). A code above 20 changes nothing and succeeds.
    int32_t SetTipo(int32_t codigo);
    int32_t SetTipoPorNombre(const char* nombre);
    // The scalar's code, else the list's, else -1.
    int32_t GetTipo() const;
    void Libera();
    // This handle becomes a copy of the other: its type and its value (a list copies every
    // element). 0, or 1 when the other holds nothing.
    int32_t Copia(const ValorScript& otro);

    // The list part: the other list's elements copied in; the scalar part: the scalar's
    // `Asigna` (same type only).
    void Asigna(const ValorScript& otro);
    bool IsVerdadero() const;
    bool IsIgual(const ValorScript& otro) const;
    bool IsMenor(const ValorScript& otro) const;
    void SumaEntero(int32_t n);
    void Suma(const ValorScript& otro);
    int32_t ATexto(char* buffer, int32_t tam) const;
    int32_t Resuelve();
    void Opera(const ValorScript* izquierda, int32_t operador, const ValorScript* derecha);
    // Saves (1) or loads (0): a presence word and, when set, the scalar's code and payload; then
    // a presence word and, when set, the list. A load replaces what the handle held; 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The same as an element of a list: a list inside it is refused on load (and not saved).
    int32_t SerializaElemento(int32_t direccion, FlujoGrabaCarga* flujo);

    TipoDatoScript* GetEscalar() const { return escalar.get(); }
    ListaValoresScript* GetLista() const { return lista.get(); }

private:
    int32_t SerializaNivel(int32_t direccion, FlujoGrabaCarga* flujo, bool permiteLista);

    std::unique_ptr<TipoDatoScript> escalar;
    std::unique_ptr<ListaValoresScript> lista;
};

// A scalar of the code read from the node (a default operand): null when the code is no scalar
// type or the literal does not read.
std::unique_ptr<TipoDatoScript> CreaValorDeNodo(const NodoDatos* nodo, int32_t codigo, const ContextoScript& contexto,
                                                const PalabrasBool& palabras);

// Diagnostics of the script language ("ERR: ...") with the place they come from.
void TrazaErrorScript(const ContextoScript& contexto, const char* mensaje, const char* dato);
