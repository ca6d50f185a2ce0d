// The fifteen conditions of mission rules: their fields, their default operations and their
// saved blocks. A class holding a character's name finds the character again from the name (in
// `Vincula`, `Revincula` or when it is checked), so no reference is ever saved.
//
// Their readers, tests and event handling read the tables of the mission logic that owns their
// rule (flags, variables, map zones, character lists, player information, the end of the mission:
// `GetIntendenciaReglas`), so they are defined with it, in Intendencia/ReglasMisionCondiciones.cpp.
// A name that is not found leaves its reference null or its index -1 and the test false, unless
// the table of the class makes the reader fail, which leaves the rule inactive.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/Cond.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

class CondBichoMuerto : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    void Vincula() override;
    void Revincula() override;

    Enlace<Bicho> bicho;  // null when not found, or once the character is gone
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    uint8_t amordazadoEsMuerto = 0;  // "AMORDAZADO_ES_MUERTO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosMuertos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    int32_t indiceFlag = -1;  // "NOMBREFLAG"
    uint8_t valorQueActiva = 1;  // "VALORQUEMEACTIVA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondZonaConSoldados : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    int32_t zona = -1;  // "ZONA"
    uint8_t bando = 0;  // 1 "ALEMANES", 0 "ALIADOS" (and any other text)

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichoEnZona : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    void Vincula() override;
    void Revincula() override;

    Enlace<Bicho> bicho;  // null when not found, or once the character is gone
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    int32_t zona = -1;  // "ZONA"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosEnZona : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    bool QuiereEventos() override { return true; }
    void RecibeEvento(int32_t codigo, int32_t parametro) override;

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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    bool QuiereEventos() override { return true; }
    void RecibeEvento(int32_t codigo, int32_t parametro) override;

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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    int32_t infoJug = -1;  // "INFOJUG"
    int32_t estado = -1;  // "ESTADO": 0 "CONSEGUIDO", 1 "NO_CONSEGUIDO", 2 "VISIBLE"; -1 other

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondBichosEnBichos : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    // Each finds the item by its name unless in item group mode, and the container by its name
    // unless in container group mode.
    void Vincula() override;
    void Revincula() override;

    int32_t grupoObjetos = -1;  // "BICHOS"
    char nombreObjeto[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    Enlace<Bicho> objeto;
    uint8_t modoGrupoObjetos = 0;
    int32_t grupoContenedores = -1;  // "BICHOS_CONTENEDORES"
    char nombreContenedor[TAM_NOMBRE_SCRIPT] = {};  // "BICHO_CONTENEDOR"
    Enlace<Bicho> contenedor;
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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    // Finds the character; `Vincula` also works the kept result out.
    void Vincula() override;
    void Revincula() override;
    // An object of the kind put into, or taken out of, a character watched: the kept result
    // is set, or a recount is asked for the next check.
    void NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor) override;
    void NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor) override;
    int32_t grupo = -1;  // "BICHOS"
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"
    Enlace<Bicho> bicho;  // null when not found, or once the character is gone
    uint8_t modoGrupo = 0;
    uint8_t necesarioTodos = 0;  // "NECESARIO_TODOS"
    int32_t tipo = 130;  // "TIPO_BICHO": a behaviour kind code; 130 none
    uint8_t revisionPendiente = 0;
    uint8_t resultadoGuardado = 0;

private:
    bool IsVigilado(Bicho* contenedor) const;
    void Recuenta();

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondMisionNoAbortada : public Cond {
public:
    // No keys: 0.
    int32_t LeeParametros(const NodoDatos*) override { return 0; }
    void Comprueba() override;
};

class CondBichosVivosGS : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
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
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    void Vincula() override;
    void Revincula() override;

    Enlace<Bicho> bicho;  // null when not found, or once the character is gone
    char nombreBicho[TAM_NOMBRE_SCRIPT] = {};  // "BICHO"

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class CondLineaVisibilidad : public Cond {
public:
    // "ESC" must name a scenario, and each point must stand over a floor polygon of it.
    int32_t LeeParametros(const NodoDatos* nodo) override;
    void Comprueba() override;
    // "POS1" and "POS2", in the scenario "ESC", each with its scene polygon.
    Vector3D posicion1;
    PoligonoMapa* poligono1 = nullptr;
    Vector3D posicion2;
    PoligonoMapa* poligono2 = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t GrabaCargaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
};
