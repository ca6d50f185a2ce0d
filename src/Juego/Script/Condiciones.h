// The fifteen conditions of mission rules: their fields, their default operations and their
// saved blocks. A class holding a character's name finds the character again from the name (in
// `Vincula`, `Revincula` or when it is checked), so no reference is ever saved.
//
// None of them reads its keys or tests anything yet: each reader answers 1, so that a rule that
// names one is never evaluated (a rule whose condition cannot be read is inactive), and a saved
// condition of these classes is one that was never read.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/Cond.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

class CondBichoMuerto : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    void Vincula() override;
    void Revincula() override;

    Bicho* bicho = nullptr;
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    uint8_t amordazadoEsMuerto = 0;  // "AMORDAZADO_ES_MUERTO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosMuertos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t grupo = -1;  // "BICHOS"
    int32_t cantidad = -1;  // "CANTIDAD"
    float porcentaje = -1.0f;  // "PORCENTAJE"; 100 when neither is given
    uint8_t usaPorcentaje = 0;
    uint8_t incapacitadosSonMuertos = 0;  // "INCAPACITADOS_SON_MUERTOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondFlagIntendencia : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t indiceFlag = -1;  // "NOMBREFLAG"
    uint8_t valorQueActiva = 1;  // "VALORQUEMEACTIVA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondZonaConSoldados : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t zona = -1;  // "ZONA"
    uint8_t bando = 0;  // 1 "ALEMANES", 0 "ALIADOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichoEnZona : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    void Vincula() override;
    void Revincula() override;

    Bicho* bicho = nullptr;
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    int32_t zona = -1;  // "ZONA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosEnZona : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t grupo = -1;  // "BICHOS"
    int32_t zona = -1;  // "ZONA"
    uint8_t soloVivos = 0;  // "SOLO_VIVOS"
    uint8_t necesarioTodos = 1;  // "NECESARIO_TODOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondEvento : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    bool QuiereEventos() override { return true; }

    uint32_t evento = 0;  // "EVENTO"
    uint8_t recibidoEnComprobacion = 0;
    int32_t variableContador = -1;  // "VARCONT"
    int32_t numMinimo = 1;  // "NUM_MINIMO"
    int32_t recibidos = 0;

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondListaEventos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    bool QuiereEventos() override { return true; }

    // One received flag per identifier: both arrays always hold `cuenta` entries.
    std::vector<uint32_t> eventos;  // "EVENTOS"
    std::vector<uint8_t> recibidos;
    int32_t cuenta = 0;
    uint8_t recibidoEnComprobacion = 0;
    uint8_t necesariosTodos = 0;  // "NECESARIOS_TODOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    int32_t GrabaListas(FlujoGrabaCarga* flujo);
    int32_t CargaListas(FlujoGrabaCarga* flujo);
};

class CondInfoJug : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t infoJug = -1;  // "INFOJUG"
    int32_t estado = -1;  // "ESTADO": 0 "CONSEGUIDO", 1 "NO_CONSEGUIDO", 2 "VISIBLE"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosEnBichos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    // Each finds the item by its name unless in item group mode, and the container by its name
    // unless in container group mode.
    void Vincula() override;
    void Revincula() override;

    int32_t grupoObjetos = -1;  // "BICHOS"
    char nombreObjeto[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    Bicho* objeto = nullptr;
    uint8_t modoGrupoObjetos = 0;
    int32_t grupoContenedores = -1;  // "BICHOS_CONTENEDORES"
    char nombreContenedor[TAM_NOMBRE_SCRIPT] = {};  // "BICHO_CONTENEDOR"
    Bicho* contenedor = nullptr;
    uint8_t modoGrupoContenedores = 0;
    uint8_t necesarioTodos = 0;  // "NECESARIO_TODOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void BuscaReferencias();
};

class CondTipoBichoEnBichos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    int32_t grupo = -1;  // "BICHOS"
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    Bicho* bicho = nullptr;
    uint8_t modoGrupo = 0;
    uint8_t necesarioTodos = 0;  // "NECESARIO_TODOS"
    int32_t tipo = 130;  // "TIPO_BICHO": a behaviour kind code; 130 none
    uint8_t revisionPendiente = 0;
    uint8_t resultadoGuardado = 0;

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondMisionNoAbortada : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
};

class CondBichosVivosGS : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    // Finds the script group's index from its name.
    void Vincula() override;

    int32_t grupoScript = -1;
    int32_t cantidad = 0;  // "CANTIDAD"
    char nombreGrupo[TAM_NOMBRE_SCRIPT] = {};  // "GRUPO_SCRIPT"
    uint8_t amordazadosSonMuertos = 0;  // "AMORDAZADOS_SON_MUERTOS"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichoVacio : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    void Vincula() override;
    void Revincula() override;

    Bicho* bicho = nullptr;
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondLineaVisibilidad : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
    // "POS1" and "POS2", in the scenario "ESC", each with its scene polygon.
    Vector3D posicion1;
    PoligonoMapa* poligono1 = nullptr;
    Vector3D posicion2;
    PoligonoMapa* poligono2 = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};
