// A fence's configuration and events: the record it publishes is read from its node, and the
// owner joins its scenario's fences, from which the world computes the ways over it.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t EVENTO_VALLA_DERRIBADA = 51;
constexpr int32_t EVENTO_VALLA_IMPACTO = 6;
// The impact codes that knock a fence down.
constexpr int32_t IMPACTO_DERRIBA_VALLA_A = 8;
constexpr int32_t IMPACTO_DERRIBA_VALLA_B = 9;
constexpr int32_t TAM_NOMBRE_ESCENARIO_VALLA = 32;

Vector3D Vector(const NodoDatos& nodo, const char* clave)
{
    float v[3] = {};
    nodo.GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
    return {v[0], v[1], v[2]};
}

}  // namespace

int32_t ComporValla::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    if (nodo == nullptr) {
        Libera();
        return 1;
    }
    DatosValla& v = datos;
    v.posIni = Vector(*nodo, "POSINI");
    v.posFin = Vector(*nodo, "POSFIN");
    char escenario[TAM_NOMBRE_ESCENARIO_VALLA + 1] = {};
    nodo->GetCadena("ESC", escenario, sizeof escenario, "Desconocido");
    v.escenario = GetNumEscenarioMundo(escenario);
    const GeometriaEscenario* g = v.escenario >= 0 ? GetGeometriaEscenarioMundoEnCurso(v.escenario) : nullptr;
    if (g != nullptr) {
        v.poligonoValla = g->GetPoligonoBajoPunto(v.posIni.x, v.posIni.y, v.posIni.z);
        if (v.poligonoValla == nullptr) v.poligonoValla = g->GetPoligonoEnPunto(v.posIni.x, v.posIni.y);
    }
    int32_t resultado = 1;
    if (v.poligonoValla != nullptr) {
        v.altura = nodo->GetFloat("ALTURA", 0.0f);
        v.holguraDerecha = nodo->GetFloat("HOLGURADERECHA", 0.0f);
        v.holguraIzquierda = nodo->GetFloat("HOLGURAIZQUIERDA", 0.0f);
        v.haciaDerecha = nodo->GetInt("HACIADERECHA", 1) != 0 ? 1 : 0;
        v.haciaIzquierda = nodo->GetInt("HACIAIZQUIERDA", 1) != 0 ? 1 : 0;
        v.especial = nodo->GetInt("ESPECIAL", 0) != 0 ? 1 : 0;
        v.derribada = 0;
        resultado = 0;
    } else {
        Libera();
    }
    if (nodo->GetHijo("ABI") != nullptr) nodo->GetCadena("ABI", v.nombreAbi, sizeof v.nombreAbi, "");
    return resultado;
}

int32_t ComporValla::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(TIPO_VALLA, &datos);
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    Escenario* e = escenarios != nullptr && datos.escenario >= 0 && datos.escenario < escenarios->GetNumEscenarios()
                       ? escenarios->GetEscenario(datos.escenario)
                       : nullptr;
    if (e != nullptr) e->AnadeValla(dueno);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_VALLA);
    return 0;
}

void ComporValla::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_VALLA);
        dueno->SetTipoCompor(0, nullptr);
    }
    Compor::QuitaDueno();
}

void ComporValla::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo == EVENTO_VALLA_DERRIBADA) {
        datos.derribada = 1;
        return;
    }
    if (codigo != EVENTO_VALLA_IMPACTO || parametro == nullptr || datos.derribada != 0) return;
    const DescImpacto* d = static_cast<const ImpactoBicho*>(parametro)->descriptor;
    if (d != nullptr && (d->codigo == IMPACTO_DERRIBA_VALLA_A || d->codigo == IMPACTO_DERRIBA_VALLA_B)) {
        datos.derribada = 1;
    }
}

void AvisaVallaDeFachada(Bicho* valla, DescripcionFachada* fachada)
{
    auto* c = valla != nullptr ? dynamic_cast<ComporValla*>(valla->GetCompor()) : nullptr;
    if (c != nullptr) c->fachada = fachada;
}
