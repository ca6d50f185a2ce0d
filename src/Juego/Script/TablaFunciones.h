// The query functions of the script language: 29 named questions a script asks of the world in an
// operand, written ( %Name ( arguments ) ): positions of creatures and members, angles between them,
// scenarios and zones, script groups and their scripts, predefined positions, list lengths and the
// difficulty. Each row gives the name, the argument record the compiler parses against, the result
// type and the handler that computes it. The table answers the operands' face `FuncionesScript`;
// the game installs it (`PonFuncionesScript(&GetTablaFunciones())`).
//
// Handlers never fail on the world's account: a missing group, scenario, zone or position gives the
// value stated for it below. A call fails (the operand is then absent) only when an argument
// cannot be evaluated.
#pragma once

#include <cstdint>

#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/TablaInstrucciones.h"

class ValorScript;

enum IdFuncionScript : int32_t {
    FUN_GET_POS_DISPARO = 0,  // ( pospredef ): its firing point
    FUN_GET_NUM_POSPREDEF_LIBRE_U_OCUPADA = 1,  // ( pospredef{} [LIBRE|OCUPADA] [start] )
    FUN_GET_OCUPANTE_POSPREDEF = 2,
    FUN_GET_NUM_GRUPO = 3,
    FUN_GET_NUM_SCRIPT = 4,
    FUN_GET_GRUPO_DE_MIEMBRO = 5,
    FUN_GET_ANGULO_ENTRE_POS = 6,
    FUN_GET_ANGULO_ENTRE_MIEMBROS = 7,
    FUN_GET_POS_BICHO = 8,
    FUN_GET_POS_MIEMBRO = 9,
    FUN_GET_MIEMBRO_MAS_CERCANO_A_MIEMBRO = 10,
    FUN_GET_N_POS_MAS_CERCANA_A_MIEMBRO = 11,
    FUN_GET_NUM_ESCENARIO = 12,
    FUN_GET_NOMBRE_ESCENARIO = 13,
    FUN_GET_NUM_ESCENARIO_POS = 14,
    FUN_GET_NUM_ZONA = 15,
    FUN_IS_MIEMBRO_EN_ZONA = 16,
    FUN_IS_BICHO_EN_ZONA = 17,
    FUN_IS_BICHO_EN_ZONA_INT = 18,
    FUN_ESTA_DISPONIBLE_PARA_SCRIPT = 19,
    FUN_GET_ANG_POSPREDEF_MIEMBRO = 20,
    FUN_GET_ANG_MIEMBRO = 21,
    FUN_GET_CANT_ELEMENTOS_LISTA = 22,
    FUN_GET_INDICE_CADENA = 23,
    FUN_ESTA_MIEMBRO_EN_ZONA_INT_SZ = 24,
    FUN_GET_LONG_LISTA = 25,
    FUN_GET_POSPREDEF_MIEMBRO = 26,
    FUN_GET_TOKEN_NODO_INVASION_MAS_CERCANO = 27,
    FUN_GET_DIFICULTAD = 28,
};
constexpr int32_t NUM_FUNCIONES_SCRIPT = 29;

// The arguments of one call, each evaluated once before the handler runs.
struct ArgumentosFuncion {
    ValorScript* valores[MAX_OPERANDOS_SCRIPT] = {};
    int32_t cuenta = 0;
};

using ManejadorFuncion = void (*)(const ArgumentosFuncion& argumentos, ValorScript& resultado);

struct DescriptorFuncion {
    int32_t id = -1;
    const char* nombre = "";
    AridadScript aridad;
    int32_t tipoResultado = TDS_INDEFINIDO;
    ManejadorFuncion manejador = nullptr;
};

class TablaFunciones : public FuncionesScript {
public:
    // The row of an id 0 to 28; null for another.
    static const DescriptorFuncion* GetDescriptor(int32_t id);
    // The name of an id; "INDEFINIDO" for -1, "DESCONOCIDO" for another id out of the table.
    static const char* GetNombreFuncion(int32_t id);

    int32_t Busca(const char* nombre) override;
    // -1 for an id out of the table.
    int32_t GetTipoResultado(int32_t id) override;
    const AridadScript* GetAridad(int32_t id) override;
    // Evaluates the arguments, resets the result to the row's type and runs the handler: 0, or 1
    // for an id out of the table or an argument that gives nothing.
    int32_t Evalua(int32_t id, ListaOperandos& argumentos, VariablesScript* variables, ValorScript& resultado) override;
};

// The one the game installs.
TablaFunciones& GetTablaFunciones();

// The direction from one point to another as a binary angle: atan2 of the differences scaled by
// 2^31 over pi (taken as the float nearest to it), truncated.
uint32_t AnguloEntrePuntos(float x0, float y0, float x1, float y1);
