// The entry points of the actions: one line each, bound to one action number and one family.
// The list below is the only place that binds them; the functions and the table
// `GetEntradasAcciones` are generated from it.
//
// Names: PuedeAccion (a test) or AplicaAccion (an execution), the action number, then the family
// suffix SobreBicho (A), SobreBichoB (B), ConBicho (C), ConBichoD (D), SobrePunto (E) or
// SobrePuntoF (F). Arguments: families A to D (actor, target, class, options, scale); family E
// (actor, position, class, options, scale), the scene being the actor's; family F (actor,
// position, scene, class, options, scale). Entries whose class is fixed (FIJA) pass class 8
// themselves and take no class argument.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Acciones.h"

// X(P or A for test or execution, family letter, action number, CLASE or FIJA)
// clang-format off
#define BRDL_ENTRADAS_ACCIONES(X) \
    X(P, A, 0, CLASE) X(P, A, 2, CLASE) X(P, A, 3, CLASE) X(P, A, 4, CLASE) X(P, A, 5, CLASE) \
    X(P, A, 7, CLASE) X(P, A, 9, CLASE) X(P, A, 13, CLASE) X(P, A, 70, FIJA) X(P, A, 72, FIJA) \
    X(A, A, 0, CLASE) X(A, A, 2, CLASE) X(A, A, 3, CLASE) X(A, A, 4, CLASE) X(A, A, 5, CLASE) \
    X(A, A, 7, CLASE) X(A, A, 9, CLASE) X(A, A, 13, CLASE) X(A, A, 70, FIJA) X(A, A, 72, FIJA) \
    X(P, B, 1, CLASE) X(P, B, 6, CLASE) X(P, B, 8, CLASE) X(P, B, 10, CLASE) X(P, B, 11, CLASE) \
    X(P, B, 12, CLASE) X(P, B, 14, CLASE) X(P, B, 71, FIJA) X(P, B, 73, FIJA) \
    X(A, B, 1, CLASE) X(A, B, 6, CLASE) X(A, B, 8, CLASE) X(A, B, 10, CLASE) X(A, B, 11, CLASE) \
    X(A, B, 12, CLASE) X(A, B, 14, CLASE) X(A, B, 71, FIJA) X(A, B, 73, FIJA) \
    X(P, C, 15, CLASE) X(P, C, 17, CLASE) X(P, C, 19, CLASE) X(P, C, 20, CLASE) X(P, C, 21, CLASE) \
    X(P, C, 22, CLASE) X(P, C, 24, CLASE) X(P, C, 28, CLASE) \
    X(A, C, 15, CLASE) X(A, C, 17, CLASE) X(A, C, 19, CLASE) X(A, C, 20, CLASE) X(A, C, 21, CLASE) \
    X(A, C, 22, CLASE) X(A, C, 24, CLASE) X(A, C, 28, CLASE) \
    X(P, D, 16, CLASE) X(P, D, 18, CLASE) X(P, D, 23, CLASE) X(P, D, 25, CLASE) X(P, D, 26, CLASE) \
    X(P, D, 27, CLASE) X(P, D, 29, CLASE) \
    X(A, D, 16, CLASE) X(A, D, 18, CLASE) X(A, D, 23, CLASE) X(A, D, 25, CLASE) X(A, D, 26, CLASE) \
    X(A, D, 27, CLASE) X(A, D, 29, CLASE) \
    X(P, E, 30, CLASE) X(P, E, 32, CLASE) X(P, E, 34, CLASE) X(P, E, 35, CLASE) X(P, E, 37, CLASE) \
    X(P, E, 39, CLASE) X(P, E, 40, CLASE) X(P, E, 41, CLASE) X(P, E, 42, CLASE) X(P, E, 43, CLASE) \
    X(P, E, 47, CLASE) X(P, E, 48, CLASE) X(P, E, 51, CLASE) X(P, E, 57, CLASE) X(P, E, 60, CLASE) \
    X(P, E, 62, CLASE) X(P, E, 67, CLASE) X(P, E, 69, CLASE) X(P, E, 74, FIJA) X(P, E, 78, FIJA) \
    X(A, E, 30, CLASE) X(A, E, 32, CLASE) X(A, E, 33, CLASE) X(A, E, 34, CLASE) X(A, E, 35, CLASE) \
    X(A, E, 36, CLASE) X(A, E, 37, CLASE) X(A, E, 38, CLASE) X(A, E, 39, CLASE) X(A, E, 40, CLASE) \
    X(A, E, 41, CLASE) X(A, E, 42, CLASE) X(A, E, 43, CLASE) X(A, E, 44, CLASE) X(A, E, 45, CLASE) \
    X(A, E, 46, CLASE) X(A, E, 47, CLASE) X(A, E, 48, CLASE) X(A, E, 51, CLASE) X(A, E, 57, CLASE) \
    X(A, E, 60, CLASE) X(A, E, 62, CLASE) X(A, E, 74, FIJA) X(A, E, 75, FIJA) X(A, E, 78, FIJA) \
    X(A, E, 79, FIJA) \
    X(P, F, 31, CLASE) X(P, F, 49, CLASE) X(P, F, 50, CLASE) X(P, F, 52, CLASE) X(P, F, 53, CLASE) \
    X(P, F, 54, CLASE) X(P, F, 56, CLASE) X(P, F, 58, CLASE) X(P, F, 61, CLASE) X(P, F, 63, CLASE) \
    X(P, F, 68, CLASE) X(P, F, 76, FIJA) X(P, F, 80, FIJA) \
    X(A, F, 31, CLASE) X(A, F, 49, CLASE) X(A, F, 50, CLASE) X(A, F, 52, CLASE) X(A, F, 53, CLASE) \
    X(A, F, 54, CLASE) X(A, F, 55, CLASE) X(A, F, 56, CLASE) X(A, F, 58, CLASE) X(A, F, 61, CLASE) \
    X(A, F, 63, CLASE) X(A, F, 76, FIJA) X(A, F, 77, FIJA) X(A, F, 80, FIJA) X(A, F, 81, FIJA)
// clang-format on

// The entries outside the pattern: name, action, family of their arguments, execution, operation.
// X(name, action number, family letter of the arguments, P or A, the family operation called)
#define BRDL_ENTRADAS_ACCIONES_ESPECIALES(X)                                                                           \
    X(PuedeAccion64SobreBichoB, 64, A, P, PuedeRealizarAccion64)                                                       \
    X(PuedeAccion65ConBichoD, 65, C, P, PuedeRealizarAccion65)                                                         \
    X(PuedeAccion59SobreSuelo, 59, F, P, PuedeRealizarAccionSobreSuelo)                                                \
    X(PuedeAccion66SobreSuelo, 66, F, P, PuedeRealizarAccionSobreSuelo)                                                \
    X(AplicaAccion64SobreBichoB, 64, A, A, EjecutaAccion64)                                                            \
    X(AplicaAccion65ConBichoD, 65, C, A, EjecutaAccion65)                                                              \
    X(AplicaAccion59Especial, 59, F, A, EjecutaAccion59)                                                               \
    X(AplicaAccion66Especial, 66, F, A, EjecutaAccionE)

// ---- Generators ----
#define BRDL_RES_P bool
#define BRDL_RES_A void
#define BRDL_PREF_P PuedeAccion
#define BRDL_PREF_A AplicaAccion
#define BRDL_SUF_A SobreBicho
#define BRDL_SUF_B SobreBichoB
#define BRDL_SUF_C ConBicho
#define BRDL_SUF_D ConBichoD
#define BRDL_SUF_E SobrePunto
#define BRDL_SUF_F SobrePuntoF
#define BRDL_OP_P_A PuedeRealizarAccionA
#define BRDL_OP_P_B PuedeRealizarAccionB
#define BRDL_OP_P_C PuedeRealizarAccionC
#define BRDL_OP_P_D PuedeRealizarAccionD
#define BRDL_OP_P_E PuedeRealizarAccionE
#define BRDL_OP_P_F PuedeRealizarAccionF
#define BRDL_OP_A_A EjecutaAccionA
#define BRDL_OP_A_B EjecutaAccionB
#define BRDL_OP_A_C EjecutaAccionC
#define BRDL_OP_A_D EjecutaAccionD
#define BRDL_OP_A_E EjecutaAccionE
#define BRDL_OP_A_F EjecutaAccionF
#define BRDL_CAT3_(a, b, c) a##b##c
#define BRDL_CAT3(a, b, c) BRDL_CAT3_(a, b, c)
#define BRDL_CAT2_(a, b) a##b
#define BRDL_CAT2(a, b) BRDL_CAT2_(a, b)
#define BRDL_NOMBRE_ACCION(tipo, fam, n) BRDL_CAT3(BRDL_PREF_##tipo, n, BRDL_SUF_##fam)
// Parameters and the arguments passed on, by family; the class part by CLASE or FIJA.
#define BRDL_PARAM_A Bicho *actor, Bicho *objetivo
#define BRDL_PARAM_B Bicho *actor, Bicho *objetivo
#define BRDL_PARAM_C Bicho *actor, const PuntoObjeto *objetivo
#define BRDL_PARAM_D Bicho *actor, const PuntoObjeto *objetivo
#define BRDL_PARAM_E Bicho *actor, const Vector3D *objetivo
#define BRDL_PARAM_F Bicho *actor, const Vector3D *objetivo, int32_t escena
#define BRDL_ARGS_A actor, objetivo
#define BRDL_ARGS_B actor, objetivo
#define BRDL_ARGS_C actor, objetivo
#define BRDL_ARGS_D actor, objetivo
#define BRDL_ARGS_E actor, objetivo, EscenaDeActor(actor)
#define BRDL_ARGS_F actor, objetivo, escena
#define BRDL_PCLASE_CLASE int32_t clase,
#define BRDL_PCLASE_FIJA
#define BRDL_ACLASE_CLASE clase
#define BRDL_ACLASE_FIJA CLASE_ACCION_SIN_ALCANCE
#define BRDL_ES_FIJA_CLASE false
#define BRDL_ES_FIJA_FIJA true

// The scene index of the actor's floor polygon (-1 without one); family E acts in it.
int32_t EscenaDeActor(const Bicho* actor);

#define BRDL_DEFINE_ENTRADA(tipo, fam, n, clase)                                                                       \
    inline BRDL_RES_##tipo BRDL_NOMBRE_ACCION(tipo, fam, n)(BRDL_PARAM_##fam, BRDL_PCLASE_##clase int32_t opciones,    \
                                                            float escala)                                              \
    {                                                                                                                  \
        return BRDL_OP_##tipo##_##fam(n, BRDL_ARGS_##fam, BRDL_ACLASE_##clase, opciones, escala);                      \
    }
BRDL_ENTRADAS_ACCIONES(BRDL_DEFINE_ENTRADA)

#define BRDL_DEFINE_ESPECIAL(nombre, n, fam, tipo, operacion)                                                          \
    inline BRDL_RES_##tipo nombre(BRDL_PARAM_##fam, int32_t clase, int32_t opciones, float escala)                     \
    {                                                                                                                  \
        return operacion(n, BRDL_ARGS_##fam, clase, opciones, escala);                                                 \
    }
BRDL_ENTRADAS_ACCIONES_ESPECIALES(BRDL_DEFINE_ESPECIAL)

// Execution of action 82 without an actor; the scene is that of the polygon.
void AplicaAccion82Especial(const Vector3D* posicion, PoligonoMapa* poligono, int32_t clase, int32_t opciones,
                            float escala);

// One row of the generated list, for readers that walk it (and for its own checks).
struct EntradaAccion {
    const char* nombre;
    int32_t accion;
    FamiliaAccion familia;  // the family whose arguments it takes
    bool ejecucion;
    bool claseFija;
};
// The rows, and their count.
const EntradaAccion* GetEntradasAcciones(int32_t* cuantas);
