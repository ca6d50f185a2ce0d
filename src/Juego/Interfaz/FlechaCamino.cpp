#include "Juego/Interfaz/FlechaCamino.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/LocalizacionMapa.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr double kUnidadesPorGrado = 4294967296.0 / 360.0;
constexpr float kFactorMaximo = 10.0f;
constexpr float kPasoFactor = 0.1f;

double Radianes(uint32_t angulo) { return double(angulo) * 3.14159265358979323846 / 2147483648.0; }

PoligonoMapa* SueloBajo(const GeometriaEscenario* geometria, const Vector3D& p)
{
    return geometria != nullptr ? geometria->GetPoligonoBajoPunto(p.x, p.y, p.z) : nullptr;
}

// The object a step passes and where it stands.
ColocacionFlecha DelanteDe(const Bicho* objeto, uint32_t& angulo)
{
    if (objeto == nullptr) return {};
    angulo = objeto->GetAngulo() + ANGULO_180;
    return BuscaPuntoFlecha(objeto->GetPoligono(), objeto->GetPosicion(), angulo);
}

// A ladder standing on an edge is a passage once it links one of its two floors' edges.
bool IsPasoEscala(const Bicho* escala)
{
    const ComporEscala* compor = GetComporEscala(escala);
    return compor != nullptr && (compor->escalada.tramoArriba != nullptr || compor->escalada.tramoAbajo != nullptr);
}

const GeometriaEscenario* EscenaDe(const LocalizacionMapa& paso)
{
    return paso.poligono != nullptr ? paso.poligono->geometria : nullptr;
}

}  // namespace

uint32_t DireccionFlecha(float x1, float y1, float x2, float y2) { return uint32_t(AnguloDeVector(x2 - x1, y2 - y1)); }

uint32_t GiraGrados(uint32_t angulo, double grados)
{
    const double total = double(angulo) / kUnidadesPorGrado + grados;
    return GradosAAnguloBinario(total);
}

ColocacionFlecha BuscaPuntoFlecha(PoligonoMapa* poligono, const Vector3D& punto, uint32_t& angulo)
{
    if (poligono == nullptr) return {};
    const GeometriaEscenario* geometria = poligono->geometria;
    double giro = 0.0;
    for (;;) {
        const double a = Radianes(angulo);
        const Vector3D candidato{punto.x - DISTANCIA_FLECHA * float(std::cos(a)),
                                 punto.y - DISTANCIA_FLECHA * float(std::sin(a)), punto.z};
        if (PoligonoMapa* suelo = SueloBajo(geometria, candidato)) return {candidato, suelo};
        giro += GIRO_INTENTO_FLECHA;
        angulo = GiraGrados(angulo, giro);
        if (giro >= 360.0) return {punto, poligono};
    }
}

Bicho* GetEntradaZona(PoligonoMapa* poligono, int32_t n)
{
    CLista<Bicho*>* lista = g_Mundo != nullptr && poligono != nullptr ? g_Mundo->BuscaAccesosEscala(poligono) : nullptr;
    if (lista == nullptr || n < 0) return nullptr;
    Bicho* encontrado = nullptr;
    CIteradorLista<Bicho*> it;
    int32_t k = 0;
    for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza(), ++k)
        if (k == n) {
            encontrado = it.Actual();
            break;
        }
    it.Termina();
    return encontrado;
}

ColocacionFlecha ColocaDesdeRuta(const ResultadoRuta& ruta, const Vector3D& origen, uint32_t& angulo)
{
    angulo = 0;
    const int32_t n = ruta.GetPasos() != nullptr ? ruta.GetNumPasos() : 0;
    const LocalizacionMapa* pasos = ruta.GetPasos();
    for (int32_t i = 0; i < n; ++i) {
        // A route that leaves the step's scene and comes back goes on from its last step back.
        if (i != n - 1) {
            const GeometriaEscenario* escena = EscenaDe(pasos[i]);
            bool fuera = false;
            int32_t vuelta = i;
            for (int32_t j = i + 1; j < n; ++j) {
                if (EscenaDe(pasos[j]) != escena)
                    fuera = true;
                else if (fuera)
                    vuelta = j;
            }
            i = vuelta;
        }
        const LocalizacionMapa& paso = pasos[i];
        ColocacionFlecha colocacion;
        switch (paso.tipo) {
        case LOCALIZACION_TRANSFER:
            if (i >= 2) {
                const Vector3D& a = pasos[i - 2].poligono ? pasos[i - 2].poligono->centro : origen;
                PoligonoMapa* p = pasos[i - 1].poligono;
                if (p == nullptr) break;
                angulo = DireccionFlecha(a.x, a.y, p->centro.x, p->centro.y);
                colocacion = BuscaPuntoFlecha(p, p->centro, angulo);
            } else if (i == 1 && pasos[0].poligono != nullptr) {
                ListaTransfers* transfers = g_Mundo ? g_Mundo->Gestores().GetListaTransfers().get() : nullptr;
                if (const Transfer* t = transfers ? transfers->BuscaTransfer(pasos[0].poligono) : nullptr)
                    angulo = t->anguloOrigen;
                colocacion = {pasos[0].poligono->centro, pasos[0].poligono};
            }
            break;
        case LOCALIZACION_ESCALA_TRAMO: {
            PoligonoMapa* p = paso.poligono;
            if (p == nullptr || paso.indicePaso < 0 || paso.indicePaso >= int32_t(p->numTramos)) break;
            const Bicho* escala = p->tramos[paso.indicePaso].escala;
            if (IsPasoEscala(escala)) colocacion = DelanteDe(escala, angulo);
            break;
        }
        case LOCALIZACION_ESCALA_MARCA:
            colocacion = DelanteDe(GetEntradaZona(paso.poligono, paso.indicePaso), angulo);
            break;
        case LOCALIZACION_PUERTA_ESCENARIO:
            colocacion = DelanteDe(paso.poligono ? paso.poligono->puerta : nullptr, angulo);
            break;
        default: break;
        }
        if (colocacion.poligono != nullptr) return colocacion;
    }
    const Vector3D fin{ruta.finDirecto[0], ruta.finDirecto[1], ruta.finDirecto[2]};
    angulo = DireccionFlecha(origen.x, origen.y, fin.x, fin.y);
    return BuscaPuntoFlecha(ruta.poligonoDestino, fin, angulo);
}

void RetrasaPuntoVista(ColocacionFlecha& colocacion, uint32_t& giro, uint32_t& inclinacion, uint32_t angulo)
{
    if (colocacion.poligono == nullptr) return;
    const GeometriaEscenario* geometria = colocacion.poligono->geometria;
    PosMundo candidato{colocacion.posicion.x, colocacion.posicion.y, colocacion.posicion.z, colocacion.poligono};
    const double a = Radianes(angulo);
    float factor = 1.0f;
    float desvio[2] = {float(std::cos(a)), float(std::sin(a))};
    for (;;) {
        const uint32_t antesGiro = giro, antesInclinacion = inclinacion;
        BuscaDireccionLibreEnEscena(candidato, giro, inclinacion);
        if (giro != antesGiro || inclinacion != antesInclinacion) {
            colocacion.posicion = {candidato.x, candidato.y, candidato.z};
            colocacion.poligono = candidato.poligono;
            return;
        }
        // Each try multiplies the running offset by the next factor.
        factor += kPasoFactor;
        desvio[0] *= factor;
        desvio[1] *= factor;
        const Vector3D punto{colocacion.posicion.x - desvio[0], colocacion.posicion.y - desvio[1],
                             colocacion.posicion.z};
        PoligonoMapa* suelo = SueloBajo(geometria, punto);
        if (factor > kFactorMaximo || suelo == nullptr) return;
        candidato = PosMundo{punto.x, punto.y, punto.z, suelo};
    }
}

bool EncuadraCamino(ColocacionFlecha& colocacion, uint32_t angulo)
{
    CaraVistaPrincipal* vista = g_VistaPrincipal;
    if (vista == nullptr || !vista->HayVista() || colocacion.poligono == nullptr) return false;
    const uint32_t giro = vista->GetGiro(), inclinacion = vista->GetInclinacion();
    uint32_t nuevoGiro = giro, nuevaInclinacion = inclinacion;
    PosMundo lugar{colocacion.posicion.x, colocacion.posicion.y, colocacion.posicion.z, colocacion.poligono};
    const float punto[3] = {lugar.x, lugar.y, lugar.z};
    // Aimed with the current angles: the view is put on the place when the place is seen from
    // them (and then no further turn is looked for).
    auto apunta = [&] { return MuestraPosicionOSalta(punto, lugar, giro, inclinacion, false, false); };
    if (IsCamaraSubjetivaPosicion(lugar)) {
        if (apunta()) return true;
        BuscaAnguloLibre(lugar, giro, inclinacion, nuevoGiro, nuevaInclinacion);
    } else {
        if (DesplazaSiBajoVisorDrama(lugar, giro, inclinacion)) return false;
        if (apunta()) return true;
        RetrasaPuntoVista(colocacion, nuevoGiro, nuevaInclinacion, angulo);
        lugar = PosMundo{colocacion.posicion.x, colocacion.posicion.y, colocacion.posicion.z, colocacion.poligono};
    }
    vista->PonEnVista(GetEscenarioPosicion(lugar), lugar, nuevoGiro, nuevaInclinacion);
    return true;
}
