#include "Juego/Percepcion/Farolas.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* GRAFICO_PIE = "FAROLA_PIE.ABI";
constexpr const char* GRAFICO_POSTE = "FAROLA_POSTE.ABI";
constexpr const char* EFECTO_POSTE = "PEGABLE_Y_DESAPARECIBLE";
constexpr const char* COMPOR_FAROL = "ComporRebote";
constexpr const char* PREFIJO_FAROL = "farol";
// The stump's sorting cylinder: radius and height.
constexpr float RADIO_PIE = 8.0f;
constexpr float ALTURA_PIE = 10.0f;
constexpr int32_t CAPA_FAROLA = 0;

uint32_t GradosABinario(double grados)
{
    const double unidades = std::trunc(grados * 4294967296.0 / 360.0);
    if (!(std::fabs(unidades) < 9.0e18)) return 0;
    return uint32_t(int64_t(unidades));
}

void Informa(const char* formato, const char* texto)
{
    char linea[256];
    std::snprintf(linea, sizeof linea, formato, texto);
    plataforma::SalidaDepuracion(linea);
}

}  // namespace

uint32_t AnguloCaidaFarola(uint32_t direccion, uint32_t inicial, uint32_t final)
{
    const uint32_t ancho = inicial - final;
    const uint32_t relativo = direccion - final;
    if (relativo == 0 || relativo >= ancho) return direccion;
    const int64_t aInicial = std::llabs(int64_t(int32_t(direccion - inicial)));
    const int64_t aFinal = std::llabs(int64_t(int32_t(direccion - final)));
    return aInicial < aFinal ? inicial : final;
}

Farola::Farola() = default;

Farola::~Farola() { Libera(); }

void Farola::Libera()
{
    grafico.Libera();
    volumen.Libera();
    luz.Inicializa(false, nullptr);
}

int32_t Farola::Lee(const NodoDatos* nodo)
{
    Libera();
    inicializada = false;
    std::memset(nombre, 0, sizeof nombre);
    numEscenario = -1;
    rota = false;
    anguloInicial = anguloFinal = anguloCaida = 0;
    poligonoSuelo = nullptr;
    if (!nodo) return 1;

    const NodoDatos* pos = nodo->GetHijo("POSMUNDO");
    char escena[101] = {};
    if (pos) {
        float xyz[3] = {};
        pos->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
        posicion = {xyz[0], xyz[1], xyz[2]};
        pos->GetCadena("ESC", escena, sizeof escena, "");
    }
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    numEscenario = escenarios && escena[0] ? escenarios->BuscaIndice(escena) : -1;
    if (numEscenario < 0) {
        Informa("Street lamp: the scenario \"%s\" of its POSMUNDO is unknown\n", escena);
        return 1;
    }

    volumen.SetCilindro(nodo->GetFloat("ALTURA", 0.0f), nodo->GetFloat("RADIO", 0.0f));

    char abi[101] = {};
    nodo->GetCadena("ABI", abi, sizeof abi, "");
    if (abi[0]) {
        // A lamp whose graphic cannot be had still stands and breaks; only its picture is missing.
        if (grafico.Crea(numEscenario, abi, nullptr, 0, CAPA_FAROLA) == 0) {
            grafico.SetCilindroOrden(nodo->GetFloat("RADIO", 0.0f), nodo->GetFloat("ALTURA", 0.0f));
            grafico.SetPosicion(posicion);
            grafico.SetVisibleEnVistas(1);
        } else {
            Informa("Street lamp: its graphic \"%s\" cannot be made\n", abi);
        }
    }

    const float inicial = nodo->GetFloat("INIT_ANG", 0.0f);
    const float desfase = nodo->GetFloat("OFFSET_ANG", 0.0f);
    anguloInicial = GradosABinario(inicial);
    anguloFinal = GradosABinario(double(inicial) + double(desfase));

    if (GeometriaEscenario* geometria = GetGeometriaEscenarioMundoEnCurso(numEscenario))
        poligonoSuelo = geometria->GetPoligonoBajoPunto(posicion.x, posicion.y, posicion.z);
    inicializada = true;
    ColocaLuz();
    return 0;
}

void Farola::ColocaLuz()
{
    luz.Inicializa(false, NOMBRE_LUZ_FAROLA);
    const float altura = volumen.GetAltura() > 0.0f ? volumen.GetAltura() : ALTURA_FAROL;
    luz.SetPosicion(numEscenario, {posicion.x, posicion.y, posicion.z + altura}, posicion, RADIO_LUZ_FAROLA);
    luz.Enciende(!rota);
}

void Farola::RecibeImpacto(const DescImpacto& impacto, uint32_t direccion, float fuerza)
{
    if (rota) return;
    if (impacto.codigo != IMPACTO_ROMPE_FAROLA_MITAD && impacto.codigo != IMPACTO_ROMPE_FAROLA) return;
    if (impacto.codigo == IMPACTO_ROMPE_FAROLA_MITAD) fuerza *= 0.5f;
    Rompe(direccion, fuerza);
}

void Farola::Rompe(uint32_t direccion, float fuerza)
{
    if (grafico.Crea(numEscenario, GRAFICO_PIE, nullptr, 0, CAPA_FAROLA) == 0) {
        grafico.SetCilindroOrden(RADIO_PIE, ALTURA_PIE);
        grafico.SetPosicion(posicion);
        grafico.SetVisibleEnVistas(1);
    }
    anguloCaida = AnguloCaidaFarola(direccion, anguloInicial, anguloFinal);
    grafico.SetAngulo(anguloCaida);
    grafico.SetVisibleEnVistas(0);
    rota = true;
    luz.Enciende(false);
    luz.VaciaListas();

    const float radianes = float(int32_t(anguloCaida)) * 3.14159265358979f / 2147483648.0f;
    const Vector3D impulso{fuerza * std::cos(radianes), fuerza * std::sin(radianes), 0.0f};

    // The falling pole: a scenery effect of its own kind, kept by the world once it is made.
    ObjetoEfecto* poste = CreaObjetoEfecto(EFECTO_POSTE);
    auto* pegable = dynamic_cast<EfectoPegable*>(poste);
    if (pegable != nullptr && pegable->Inicia(GRAFICO_POSTE, 0, numEscenario, posicion, anguloCaida) == 0) {
        AnadeObjetoEfectoMundo(pegable);
    } else {
        if (poste != nullptr) Informa("Street lamp: the falling pole \"%s\" cannot be made\n", GRAFICO_POSTE);
        delete poste;
    }

    char token[32] = {};
    GeneraNombreMundo(token, PREFIJO_FAROL);
    CreaFarol(token, impulso, anguloCaida);

    const float volumenSonido = fuerza >= FUERZA_VOLUMEN_FAROLA ? 1.0f : fuerza * 0.1f;
    GetServiciosEfectosMundo().ReproduceSonidoNombrado(SONIDO_FAROLA_ROTA, posicion, numEscenario, nombre,
                                                       volumenSonido);
}

int32_t Farola::CreaFarol(const char* nuevo, const Vector3D& impulso, uint32_t angulo)
{
    (void)impulso;
    (void)angulo;
    // The head bounces under its own behaviour; without that class nothing is made.
    std::unique_ptr<Compor> compor(RegistroCompor::CreaPorNombre(COMPOR_FAROL));
    if (!compor) {
        Informa("Street lamp: the lamp head \"%s\" cannot be made (no bouncing behaviour)\n", nuevo ? nuevo : "");
        return 1;
    }
    // The behaviour's set-up with the head's graphic comes with its class; until then the head
    // is not made.
    return 1;
}

int32_t Farola::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Libera();
    if (GrabaCargaValor(direccion, &inicializada, flujo) || GrabaCargaNombre(direccion, nombre, flujo) ||
        GrabaCargaVector(direccion, &posicion, flujo) || GrabaCargaValor(direccion, &numEscenario, flujo) ||
        GrabaCargaValor(direccion, &rota, flujo) || volumen.GrabaCarga(direccion, flujo) ||
        grafico.GrabaCarga(direccion, flujo) || GrabaCargaPoligono(direccion, &poligonoSuelo, flujo) ||
        GrabaCargaValor(direccion, &anguloInicial, flujo) || GrabaCargaValor(direccion, &anguloFinal, flujo) ||
        GrabaCargaValor(direccion, &anguloCaida, flujo))
        return 1;
    if (direccion != CARGA) return 0;
    if (numEscenario < -1) return 1;
    if (inicializada) ColocaLuz();
    return 0;
}
