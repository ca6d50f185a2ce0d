// The firearms (pistol, rifle, sniper rifle, sub-machine gun, harpoon gun, bazooka, the
// grenadier's grenade launcher) and the ammunition magazines, as items. Each keeps the record
// the weapon handler and the backpack merges read and change through the owner's kind data.
//
// A weapon taken from the enemy ("ALEMANA") has a limited count of shots; any other holds the
// count `MUNICION_INFINITA` and is never cut down nor shown.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetosInventario.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"

// The record of a firearm, in the order the kind data is read: units, shots, Japanese make.
struct RegistroArmaFuego {
    int32_t unidades = 1;
    int32_t municion = 0;
    uint8_t japonesa = 0;  // "ARMAJAPO"
};

class ComporArmaFuego : public ComporObjeto {
public:
    // Configuration: "ALEMANA" (unless the class is always limited), then the shots ("NUMBALAS",
    // or the class's global parameter), "NUMUNIDADES" and, for the pistol and the rifles,
    // "ARMAJAPO".
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    // Units and shots cut to the limits of the owner's kind, units never 0; an unlimited weapon
    // keeps its count.
    void PostActualiza() override;
    // "shots/limit" and "units/limit", shots in the warning colour at 0; false while unlimited.
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    RegistroArmaFuego registro;

protected:
    // What tells the classes apart.
    // The global parameter of the limited count, looked up once by name (null: none).
    virtual ParametroObjetos* GetParametroMunicion() const = 0;
    virtual bool IsSiempreLimitada() const { return false; }
    virtual bool IsArmaJaponesaLeida() const { return false; }
    // The status format and whether it puts the units first.
    virtual const char* GetFormatoEstado() const = 0;
    virtual bool IsUnidadesPrimero() const { return false; }
    // The shots from "NUMBALAS" or the global parameter, "NUMUNIDADES" and "ARMAJAPO".
    void LeeLimitada(const NodoDatos* nodo);

    void LimpiaCampos() override { registro = RegistroArmaFuego{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_ARMA; }
};

class ComporPistola : public ComporArmaFuego {
protected:
    ParametroObjetos* GetParametroMunicion() const override;
    bool IsArmaJaponesaLeida() const override { return true; }
    const char* GetFormatoEstado() const override { return "%s%d\t999/%d \t999%d/%d"; }
    int32_t GetCodigoTipo() const override { return OBJ_PISTOLA; }
};

class ComporRifle : public ComporArmaFuego {
protected:
    ParametroObjetos* GetParametroMunicion() const override;
    bool IsArmaJaponesaLeida() const override { return true; }
    const char* GetFormatoEstado() const override { return "%s%d\t999/%d        \t999%d/%d"; }
    int32_t GetCodigoTipo() const override { return OBJ_RIFLE; }
};

class ComporRifleFranco : public ComporArmaFuego {
protected:
    ParametroObjetos* GetParametroMunicion() const override;
    bool IsSiempreLimitada() const override { return true; }
    bool IsArmaJaponesaLeida() const override { return true; }
    const char* GetFormatoEstado() const override { return "%s%d\t999/%d        \t999%d/%d"; }
    int32_t GetCodigoTipo() const override { return OBJ_RIFLE_FRANCO; }
};

class ComporMetralleta : public ComporArmaFuego {
protected:
    ParametroObjetos* GetParametroMunicion() const override;
    const char* GetFormatoEstado() const override { return "%s%d\t999/%d     \t999%d/%d"; }
    int32_t GetCodigoTipo() const override { return OBJ_METRALLETA; }
};

class ComporArpon : public ComporArmaFuego {
protected:
    ParametroObjetos* GetParametroMunicion() const override;
    const char* GetFormatoEstado() const override { return "\t999%d/%d     %s%d\t999/%d"; }
    bool IsUnidadesPrimero() const override { return true; }
    int32_t GetCodigoTipo() const override { return OBJ_ARPON; }
};

// Always limited; releasing it only clears its initialised flag. Its bits are the weapon's and
// its own; unbound, it takes its kind and its own bit back from the owner and leaves the
// weapon's bit.
class ComporBazooka : public ComporArmaFuego {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override { return Compor::Libera(); }
    void QuitaDueno() override;

protected:
    ParametroObjetos* GetParametroMunicion() const override;
    bool IsSiempreLimitada() const override { return true; }
    const char* GetFormatoEstado() const override { return "\t999%d/%d     %s%d\t999/%d      "; }
    bool IsUnidadesPrimero() const override { return true; }
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BAZOOKA; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_ARMA | RECOGIDA_BAZOOKA; }
};

// The grenadier's launcher: unlimited, never cut down, no status line.
class ComporGranadaGranadero : public ComporArmaFuego {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    void PostActualiza() override {}
    bool GetTextoEstado(char*, int32_t) override { return false; }

protected:
    ParametroObjetos* GetParametroMunicion() const override { return nullptr; }
    const char* GetFormatoEstado() const override { return ""; }
    int32_t GetCodigoTipo() const override { return OBJ_GRANADA_GRANADERO; }
};

// The magazine types: the weapon type each feeds.
enum TipoCargador : int32_t {
    CARGADOR_PISTOLA = 1,
    CARGADOR_RIFLE = 2,
    CARGADOR_RIFLECORTO = 3,
    CARGADOR_ZETA = 4,
    CARGADOR_ARPON = 5,
    CARGADOR_BAZOOKA = 7,
};
// The type named by a "TIPO_CARGADOR" text (letter case ignored); the pistol's for any other.
int32_t GetTipoCargadorPorNombre(const char* nombre);

// The record of a magazine, in the order the kind data is read: shots, units, type.
struct RegistroCargador {
    int32_t municion = 0;
    int32_t unidades = 1;
    int32_t tipo = CARGADOR_PISTOLA;
};

class ComporCargador : public ComporObjeto {
public:
    // "NUMBALAS" (0), "NUMUNIDADES" (1), "TIPO_CARGADOR".
    int32_t Inicializa(const NodoDatos* nodo) override;
    // "shots/capacity of its type".
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    RegistroCargador registro;

protected:
    void LimpiaCampos() override { registro = RegistroCargador{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return OBJ_CARGADOR; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return RECOGIDA_CARGADOR; }
};
