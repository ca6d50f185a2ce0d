#include "Juego/Intendencia/LogicaECL.h"

#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr int32_t FIN_FRACASO_TIEMPO = 12;
constexpr uint32_t MAX_POLIGONOS = 1u << 16;
// A polygon reference takes its polygon's and its scene's index.
constexpr uint32_t TAM_REF_POLIGONO = 8;

}  // namespace

LogicaECL::~LogicaECL()
{
    if (configurada) Reinicia();
    configurada = 0;
}

void LogicaECL::Reinicia()
{
    estado = EC_COMENZANDO_CARRERA;
    vueltas = numVueltas = siguiente = 0;
    ruta.clear();
    controles.clear();
    lancha.Enlaza(nullptr);
    actual = anterior = nullptr;
    rastro.clear();
    rastroListo = 1;
}

int32_t LogicaECL::Lee(const NodoDatos* nodo)
{
    Reinicia();
    LeeComun();
    int32_t falta = 1;
    numVueltas = nodo ? nodo->GetEntero("NUM_VUELTAS", &falta, 0) : 0;
    const NodoDatos* puntos = nodo ? nodo->GetHijo("RUTA") : nullptr;
    if (falta || !puntos || puntos->GetNumHijos() < 2) {
        plataforma::SalidaDepuracion("Boat race: \"NUM_VUELTAS\" or a \"RUTA\" of two points at least is missing\n");
        return 1;
    }
    for (int32_t i = 0; i < puntos->GetNumHijos(); ++i) {
        const NodoDatos* p = puntos->GetHijoIndice(i);
        if (!p || p->GetNumHijos() != 3) {
            plataforma::SalidaDepuracion("Boat race: a point of \"RUTA\" is not three numbers\n");
            ruta.clear();
            return 1;
        }
        std::array<float, 3> xyz{};
        for (int32_t k = 0; k < 3; ++k) xyz[size_t(k)] = p->GetHijoIndice(k)->ValorFloat();
        ruta.push_back(xyz);
    }
    return 0;
}

const char* LogicaECL::GetNombreEstado(int32_t e)
{
    switch (e) {
    case EC_COMENZANDO_CARRERA: return "EC_COMENZANDO_CARRERA";
    case EC_SIGUIENDO_RUTA_CORRECTA: return "EC_SIGUIENDO_RUTA_CORRECTA";
    case EC_SIGUIENDO_RUTA_ERRONEA: return "EC_SIGUIENDO_RUTA_ERRONEA";
    case EC_CARRERA_COMPLETADA: return "EC_CARRERA_COMPLETADA";
    case EC_CARRERA_FRACASADA: return "EC_CARRERA_FRACASADA";
    default: return "N.P.I. DE LA CADENA ASOCIADA";
    }
}

void LogicaECL::Inicia()
{
    const GeometriaEscenario* exterior = GetGeometriaEscenarioMundoEnCurso(GetNumEscenarioMundo("EXTERIOR"));
    controles.clear();
    for (const auto& p : ruta)
        controles.push_back(exterior ? exterior->GetPoligonoBajoPunto(p[0], p[1], p[2]) : nullptr);
    lancha.Enlaza(BuscaBichoMundoEnCurso("LANCHA"));
    actual = lancha.Get() ? lancha->GetPoligono() : nullptr;
    siguiente = controles.empty() ? 0 : 1 % int32_t(controles.size());
}

void LogicaECL::Termina()
{
    lancha.Enlaza(BuscaBichoMundoEnCurso("LANCHA"));
    actual = anterior = lancha.Get() ? lancha->GetPoligono() : nullptr;
}

void LogicaECL::Actualiza()
{
    anterior = actual;
    actual = lancha.Get() ? lancha->GetPoligono() : nullptr;
    if (controles.empty()) return;
    if (estado == EC_COMENZANDO_CARRERA) {
        if (actual == controles[0]) {
            estado = EC_SIGUIENDO_RUTA_CORRECTA;
            Lanza("INTI");
        }
    } else if ((estado == EC_SIGUIENDO_RUTA_CORRECTA || estado == EC_SIGUIENDO_RUTA_ERRONEA) && actual != anterior) {
        AvanzaRuta();
    }
}

void LogicaECL::AvanzaRuta()
{
    const int32_t n = int32_t(controles.size());
    if (estado == EC_SIGUIENDO_RUTA_CORRECTA) {
        if (actual != controles[size_t(siguiente)]) {
            estado = EC_SIGUIENDO_RUTA_ERRONEA;
            rastro.push_back(anterior);
            return;
        }
        const int32_t alcanzado = siguiente;
        siguiente = (siguiente + 1) % n;
        if (alcanzado == 0 && ++vueltas == numVueltas) {
            estado = EC_CARRERA_COMPLETADA;
            Lanza("CACO");
        }
        return;
    }
    const auto it = std::find(rastro.rbegin(), rastro.rend(), actual);
    if (it == rastro.rend()) {
        rastro.push_back(anterior);
        return;
    }
    // Down to and including the polygon come back to.
    rastro.erase(std::next(it).base(), rastro.end());
    if (rastro.empty()) estado = EC_SIGUIENDO_RUTA_CORRECTA;
}

void LogicaECL::RecibeEvento(uint32_t codigo)
{
    if (codigo != EmpaquetaCodigo("TIAG") || estado == EC_CARRERA_COMPLETADA || estado == EC_CARRERA_FRACASADA) return;
    estado = EC_CARRERA_FRACASADA;
    PonFlag("FL_TIEMPO_AGOTADO", 1);
    LanzaFin(FIN_FRACASO_TIEMPO);
}

int32_t LogicaECL::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Reinicia();
    if (SerializaCabecera(direccion, flujo)) return 1;
    if (!configurada) return 0;
    auto falla = [&] {
        Reinicia();
        configurada = 0;
        return 1;
    };
    // The state: state, laps done, laps to run and the checkpoint count.
    uint32_t numControles = uint32_t(controles.size());
    if (GrabaCargaValor(direccion, &estado, flujo) || GrabaCargaValor(direccion, &vueltas, flujo) ||
        GrabaCargaValor(direccion, &numVueltas, flujo) ||
        GrabaCargaCuenta(direccion, numControles, TAM_REF_POLIGONO, MAX_POLIGONOS, flujo))
        return falla();
    bool presente = numControles != 0;
    if (GrabaCargaPresencia(direccion, presente, flujo) || presente != (numControles != 0)) return falla();
    if (!direccion) controles.assign(numControles, nullptr);
    for (PoligonoMapa*& p : controles)
        if (GrabaCargaPunteroPoligono(direccion, &p, flujo)) return falla();
    if (GrabaCargaValor(direccion, &siguiente, flujo)) return falla();
    if (!direccion && numControles != 0 && (siguiente < 0 || siguiente >= int32_t(numControles))) return falla();
    // The trail.
    uint32_t numRastro = uint32_t(rastro.size());
    if (GrabaCargaValor(direccion, &rastroListo, flujo) || rastroListo > 1 ||
        GrabaCargaCuenta(direccion, numRastro, TAM_REF_POLIGONO, MAX_POLIGONOS, flujo))
        return falla();
    if (!direccion) rastro.assign(numRastro, nullptr);
    for (PoligonoMapa*& p : rastro)
        if (GrabaCargaPunteroPoligono(direccion, &p, flujo)) return falla();
    return 0;
}
