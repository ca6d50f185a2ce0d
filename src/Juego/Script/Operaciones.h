// The twelve operations of mission rules: their fields, their release and their saved blocks. A
// class holding a character's name finds the character again from the name (in `Vincula` or
// when it runs), so no reference is ever saved.
//
// Their readers and what they do act on the mission logic that owns their rule (flags, alarms,
// player information, events: `GetIntendenciaReglas`) and on the world, so they are defined with
// it, in Intendencia/ReglasMisionOperaciones.cpp. A name that is not found leaves the operation
// doing nothing when it runs; only the failures of its table leave the rule inactive.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/Oper.h"
#include "base/EnlaceLista.h"

class Bicho;

class OperCambiaFlagIntendencia : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    int32_t indiceFlag = -1;  // the mission-logic flag named by "NOMBREFLAG"
    uint8_t valor = 1;  // "SETALVALOR"
    int32_t flagLocal = -1;  // "FLN"; -1 none

    // The numbered flags "FLN" sets bits of: one word for the program's run.
    static uint32_t s_flagsNumerados;

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperMataBicho : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    // Found the first time the operation runs with a character of the name, then kept.
    Enlace<Bicho> objetivo;
    char nombreObjetivo[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperLanzaEvento : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    uint32_t evento = 0;  // "EVENTO", a four-character identifier

protected:
    void LimpiaCampos() override { evento = 0; }
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperActivaAlarma : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    uint8_t activar = 1;  // "ACTIVAR"
    int32_t tiempo = 0;  // "TIEMPO": ticks until the fade-out; 0 or less sounds until stopped
    int32_t alarma = -1;  // "ALARMA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperInfoJug : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    int32_t accion = -1;  // "ACCION"
    int32_t infoJug = -1;  // "INFOJUG"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperScriptDestrucciones : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    uint32_t identificador = 0;  // "FLI"

protected:
    void LimpiaCampos() override { identificador = 0; }
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperNotificaBriefing : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    // Frees the message when configured.
    uint8_t Libera() override;

    std::unique_ptr<char[]> mensaje;  // "MSG"

protected:
    void LimpiaCampos() override { mensaje.reset(); }
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperInsEnInventario : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    // Frees both names when configured.
    uint8_t Libera() override;
    // Both find the container and the item again by their names.
    void Vincula() override;
    void Revincula() override;

    Enlace<Bicho> contenedor;
    Enlace<Bicho> objeto;
    std::unique_ptr<char[]> nombreContenedor;  // "BICHO_CONTENEDOR"
    std::unique_ptr<char[]> nombreObjeto;  // "BICHO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void BuscaReferencias();
};

class OperSustituyeBicho : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    char desaparece[TAM_NOMBRE_SCRIPT] = {};  // "DESAPARECE"
    char aparece[TAM_NOMBRE_SCRIPT] = {};  // "APARECE"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperLanzaSonido : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    // "FICHERO": a file of the data folders; the reader and the load refuse any other.
    char fichero[TAM_NOMBRE_SCRIPT] = {};
    float volumen = 0.0f;  // the options' volume of the "VOLUMEN" category, taken when read

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperHazNoPintablesBichosEnZona : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    char escenario[TAM_NOMBRE_SCRIPT] = {};  // "ESC"
    char zona[TAM_NOMBRE_SCRIPT] = {};  // "ZONA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class OperTeletransporta : public Oper {
public:
    int32_t Lee(const NodoDatos* nodo) override;
    void Ejecuta() override;
    char nombreObjetivo[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    float x = 0.0f, y = 0.0f, z = 0.0f;  // "POS"
    char escenario[TAM_NOMBRE_SCRIPT] = {};  // the fourth value of "POS"
    uint8_t tieneEscenario = 0;
    uint32_t angulo = 0;  // "ANGULO", a binary angle
    uint8_t tieneAngulo = 0;
    uint8_t hacerInvisible = 0;  // "HACER_INVISIBLE"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};
