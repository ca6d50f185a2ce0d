// The behaviours of the items a character carries, takes or uses: what each one publishes into
// its owner when bound (its kind code, its counters as the kind data, its class bit in the
// pick-up mask), how its stack counters are cut to the limits when it enters the world, the
// status line and class text the interface shows, and its save, after which the classes with
// counters publish their kind and counters again.
//
// The counters are laid out as the rest of the game reads them through the kind data, word by
// word (`GetPalabraObjeto`); a class's record is never reordered.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"

// The pick-up mask bits (`PALABRA_INTERFAZ`) the items set in their owner.
constexpr uint32_t RECOGIDA_ARMA = 0x10;
constexpr uint32_t RECOGIDA_CARGADOR = 0x20;
constexpr uint32_t RECOGIDA_BOTIQUIN = 0x100;
constexpr uint32_t RECOGIDA_TENAZAS = 0x200;
constexpr uint32_t RECOGIDA_SOPLETE = 0x400;
constexpr uint32_t RECOGIDA_BAZOOKA = 0x2000;
constexpr uint32_t RECOGIDA_PRISMATICOS = 0x4000;
constexpr uint32_t RECOGIDA_UTIL = 0x40000;
constexpr uint32_t RECOGIDA_CAJA_GRANADAS = 0x80000;

// The sentinel of unlimited fish food uses.
constexpr int32_t USOS_ILIMITADOS = -13579;

// The shape every item shares. Binding publishes the kind (unless the class has none), the
// counters and the class bit; a second binding publishes nothing and answers 1. Unbinding only
// forgets the owner, unless a class says otherwise.
class ComporObjeto : public ComporConGrabacion {
public:
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // After a load, only the classes with counters publish again (the kind code itself travels
    // with the owner's save).
    void PublicaTipo() override;

protected:
    // The class bit in the owner's pick-up mask (0: none).
    virtual uint32_t GetBitRecogida() const = 0;
    // False for the item that writes no kind code.
    virtual bool IsTipoEscrito() const { return true; }
    bool PublicaAlEnlazar() const override { return true; }
    // The whole number under the key of the item's data, or the default without data or key.
    static int32_t Entero(const NodoDatos* nodo, const char* clave, int32_t porDefecto);
    // Takes the kind code and the counters from the owner again, and clears the class bit.
    void RetiraDelDueno(uint32_t bits);
    // The stack limit of the item's own kind.
    int32_t GetMaximoPila() const;
};

// An item without counters: its kind code and bit, nothing else; saved as the base block.
template <int32_t TIPO, uint32_t BIT>
class ComporObjetoSinDatos : public ComporObjeto {
protected:
    void LimpiaCampos() override {}
    int32_t SerializaCampos(int32_t, FlujoGrabaCarga*) override { return 0; }
    int32_t GetCodigoTipo() const override { return TIPO; }
    uint32_t GetBitRecogida() const override { return BIT; }
};

class ComporCuchillo : public ComporObjetoSinDatos<14, RECOGIDA_ARMA> {};
class ComporTenazas : public ComporObjetoSinDatos<32, RECOGIDA_TENAZAS> {};
class ComporPrismaticos : public ComporObjetoSinDatos<42, RECOGIDA_PRISMATICOS> {};
class ComporGanzua : public ComporObjetoSinDatos<48, RECOGIDA_UTIL> {};
// Never highlighted: its bit is one the interface shows no label for.
class ComporCajaGranadas : public ComporObjetoSinDatos<63, RECOGIDA_CAJA_GRANADAS> {};
class ComporLlave : public ComporObjetoSinDatos<83, RECOGIDA_UTIL> {};
class ComporTirachinas : public ComporObjetoSinDatos<84, RECOGIDA_UTIL> {};
class ComporEnigma : public ComporObjetoSinDatos<85, RECOGIDA_UTIL> {};
class ComporDocsEnigma : public ComporObjetoSinDatos<89, RECOGIDA_UTIL> {};
class ComporSantoYSena : public ComporObjetoSinDatos<90, RECOGIDA_UTIL> {};
class ComporRodillosEnigma : public ComporObjetoSinDatos<115, RECOGIDA_UTIL> {};
// The inventory map: only its bit; the owner's kind code stays as it is.
class ComporMapaInv : public ComporObjetoSinDatos<0, RECOGIDA_UTIL> {
protected:
    bool IsTipoEscrito() const override { return false; }
};

// An item counted in one word (doses or units): cut to the kind's stack limit when it enters the
// world (never left at 0), shown as "count/limit".
class ComporObjetoContado : public ComporObjeto {
public:
    void PostActualiza() override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    uint8_t Libera() override;
    int32_t cuenta = 0;

protected:
    void LimpiaCampos() override { cuenta = 0; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void* GetDatosTipo() override { return &cuenta; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof cuenta; }
};

// A first-aid kit: its doses ("CANT_DE_DOSIS", 0 becomes 1); event 110 takes one, never below 0.
// Unbound, it takes its kind and bit back from the owner.
class ComporBotiquin : public ComporObjetoContado {
public:
    static constexpr int32_t EVENTO_DOSIS_USADA = 110;
    int32_t Inicializa(const NodoDatos* nodo) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    void QuitaDueno() override;

protected:
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BOTIQUIN; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_BOTIQUIN; }
};

// A syringe: its doses ("NUMDOSIS", 3); class text "CJering".
class ComporJeringuilla : public ComporObjetoContado {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;
    char* GetNombre(char* buffer) override;

protected:
    int32_t GetCodigoTipo() const override { return 49; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

// A stack of food tins or smoke bombs: its units ("NUMUNIDADES", 1).
template <int32_t TIPO, uint32_t BIT>
class ComporObjetoUnidades : public ComporObjetoContado {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;

protected:
    int32_t GetCodigoTipo() const override { return TIPO; }
    uint32_t GetBitRecogida() const override { return BIT; }
};
class ComporLataComida : public ComporObjetoUnidades<94, RECOGIDA_UTIL> {};
class ComporBombaHumo : public ComporObjetoUnidades<103, RECOGIDA_ARMA> {};

// Ampoules: units ("NUMUNIDADES", 1) and their doses, three a unit.
class ComporAmpolla : public ComporObjeto {
public:
    struct Registro {
        int32_t unidades = 1;
        int32_t dosis = 3;
    };
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    void PostActualiza() override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    Registro registro;

protected:
    void LimpiaCampos() override { registro = Registro{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return 82; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

// A count and one flag byte, shown as the count in the warning colour when it runs low: the
// blowtorch's charges (3 at every configuration; low below 2) and the narcotic pills
// ("NUM_PASTILLAS", 3; low at exactly 1).
class ComporObjetoCargas : public ComporObjeto {
public:
    struct Registro {
        int32_t cargas = 0;
        uint8_t marca = 0;
    };
    uint8_t Libera() override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    Registro registro;

protected:
    virtual bool IsCargaBaja() const = 0;
    void LimpiaCampos() override { registro = Registro{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
};

class ComporSoplete : public ComporObjetoCargas {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;

protected:
    bool IsCargaBaja() const override { return registro.cargas < 2; }
    int32_t GetCodigoTipo() const override { return 34; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_SOPLETE; }
};

class ComporNarcoticos : public ComporObjetoCargas {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;

protected:
    bool IsCargaBaja() const override { return registro.cargas == 1; }
    int32_t GetCodigoTipo() const override { return 98; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

// An item with one plain word and no clamp: the shovel's uses ("NUMDEUSOS", 3; shown), the fish
// food's uses ("NUM_USOS"; none or below 1 never runs out; event 166 takes one), the mirror's
// dazzle ticks (the global "TICKS_DESLUMBRADO"; 100 when reset) and the small mission item's
// identifier ("ID_CHICHINABO", 0; -1 when reset).
class ComporObjetoValor : public ComporObjeto {
public:
    uint8_t Libera() override;
    int32_t valor = 0;

protected:
    virtual int32_t GetValorInicial() const { return 0; }
    void LimpiaCampos() override { valor = GetValorInicial(); }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void* GetDatosTipo() override { return &valor; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof valor; }
};

class ComporPala : public ComporObjetoValor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;

protected:
    int32_t GetCodigoTipo() const override { return 72; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

class ComporComidaPeces : public ComporObjetoValor {
public:
    static constexpr int32_t EVENTO_USO = 166;
    int32_t Inicializa(const NodoDatos* nodo) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

protected:
    int32_t GetCodigoTipo() const override { return 60; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

class ComporEspejo : public ComporObjetoValor {
public:
    ComporEspejo() { valor = GetValorInicial(); }
    int32_t Inicializa(const NodoDatos* nodo) override;

protected:
    int32_t GetValorInicial() const override { return 100; }
    int32_t GetCodigoTipo() const override { return 102; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

class ComporChichinabo : public ComporObjetoValor {
public:
    ComporChichinabo() { valor = GetValorInicial(); }
    int32_t Inicializa(const NodoDatos* nodo) override;

protected:
    int32_t GetValorInicial() const override { return -1; }
    int32_t GetCodigoTipo() const override { return 123; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_UTIL; }
};

// A rag: its scraps ("NUMRETALES", 1000) and the rank of the uniform it mends ("TIPO_TRAPOS").
class ComporTrapo : public ComporObjeto {
public:
    struct Registro {
        int32_t retales = 0;
        int32_t rango = 0;
    };
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    Registro registro;

protected:
    void LimpiaCampos() override { registro = Registro{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return 107; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return 0; }
};
