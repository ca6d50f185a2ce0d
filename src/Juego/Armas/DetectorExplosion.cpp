#include "Juego/Armas/DetectorExplosion.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/CortesVolumen.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

// A detector's own blast is of this graphics kind.
constexpr int32_t GRAFICOS_DETECTOR = 2;
// The longest volume class name a save holds.
constexpr uint32_t TAM_CLASE_VOLUMEN = 256;

const char* const NOMBRES_INTENSIDAD[] = {"EXPLOSION_MENOR", "EXPLOSION_MEDIANA", "EXPLOSION_MAYOR"};

int32_t CodigoDe(const NodoDatos& nodo, const char* clave)
{
    uint32_t codigo = 0;
    return LeeCodigoDestrozo(nodo, clave, &codigo) ? int32_t(codigo) : SIN_CODIGO_DESTROZO;
}

}  // namespace

bool LeeCodigoDestrozo(const NodoDatos& nodo, const char* clave, uint32_t* codigo)
{
    char texto[32] = {};
    if (!nodo.GetHijo(clave)) return false;
    nodo.GetCadena(clave, texto, sizeof texto, "");
    if (std::strlen(texto) < 4) return false;
    texto[4] = '\0';
    *codigo = CodigoCuatroLetras(texto);
    return true;
}

DetectorExplosion::DetectorExplosion() = default;
DetectorExplosion::~DetectorExplosion() = default;

void DetectorExplosion::Libera()
{
    volumen.reset();
    graficos.clear();
}

// Keys: "TOKEN"; "POSMUNDO" with "XYZ" and "ESC" (the scenario's name); "VOLCOLISION" (child 0 a
// volume class, child 1 its data), or else a cylinder of "RADIO" and "ALTURA" when both are given;
// "INTENSIDAD_DETECCION"; "DESTRUCCIONES_MAPA" (names of scenery graphics of the scenario); and
// the codes "FLI_DESTRUCCION_LOGICA", "FLI_DESTRUCCION_GRAFICA", "FLI_SCRIPT_EVENTOS".
int32_t DetectorExplosion::Lee(const NodoDatos* nodo)
{
    Libera();
    configurado = 0;
    std::memset(token, 0, sizeof token);
    posicion = {};
    escenario = -1;
    estado = DETECTOR_ARMADO;
    intensidad = EXPLOSION_MENOR;
    codigoLogico = codigoGrafico = codigoScript = SIN_CODIGO_DESTROZO;
    if (!nodo) return 0;
    nodo->GetCadena("TOKEN", token, sizeof token, "");
    if (const NodoDatos* pos = nodo->GetHijo("POSMUNDO")) {
        float xyz[3] = {};
        pos->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
        posicion = {xyz[0], xyz[1], xyz[2]};
        char nombre[101] = {};
        pos->GetCadena("ESC", nombre, sizeof nombre, "");
        const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
        escenario = escenarios && nombre[0] ? escenarios->BuscaIndice(nombre) : -1;
    }
    if (const NodoDatos* vol = nodo->GetHijo("VOLCOLISION")) {
        char clase[TAM_CLASE_VOLUMEN] = {};
        if (vol->GetNumHijos() >= 2) vol->GetHijoIndice(0)->ValorCadena(clase, sizeof clase);
        volumen.reset(clase[0] ? RegistroVolumenesColision::CreaPorNombre(clase) : nullptr);
        if (volumen && volumen->Lee(vol->GetHijoIndice(1)) != 0) volumen.reset();
    } else if (nodo->GetHijo("RADIO") && nodo->GetHijo("ALTURA")) {
        auto* cilindro = new (std::nothrow) Cilindro;
        if (cilindro) cilindro->SetCilindro(nodo->GetFloat("ALTURA", 0.0f), nodo->GetFloat("RADIO", 0.0f));
        volumen.reset(cilindro);
    }
    char texto[32] = {};
    nodo->GetCadena("INTENSIDAD_DETECCION", texto, sizeof texto, "");
    for (int32_t i = 0; i < 3; ++i)
        if (std::strcmp(texto, NOMBRES_INTENSIDAD[i]) == 0) intensidad = i;
    if (const NodoDatos* lista = nodo->GetHijo("DESTRUCCIONES_MAPA")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char nombre[32] = {};
            lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
            // A name the scenario's graphics lack is left out: no index stands for it.
            const int32_t indice = GetIndiceGraficoEscenarioMundo(escenario, nombre);
            if (indice >= 0) {
                graficos.push_back(indice);
                continue;
            }
            char linea[160];
            std::snprintf(linea, sizeof linea, "Explosion detector %s: DESTRUCCIONES_MAPA names no graphic \"%s\"\n",
                          token, nombre);
            plataforma::SalidaDepuracion(linea);
        }
    }
    codigoLogico = CodigoDe(*nodo, "FLI_DESTRUCCION_LOGICA");
    codigoGrafico = CodigoDe(*nodo, "FLI_DESTRUCCION_GRAFICA");
    codigoScript = CodigoDe(*nodo, "FLI_SCRIPT_EVENTOS");
    configurado = 1;
    return 0;
}

bool DetectorExplosion::CompruebaExplosion(const ParteExplosion& parte)
{
    if (estado != DETECTOR_ARMADO || parte.tipo < 0 || parte.tipo >= NUM_TIPOS_EXPLOSION) return false;
    if (GetDatosExplosion(parte.tipo).potencia < intensidad) return false;
    if (escenario < 0 || GetIndiceEscenarioPoligono(parte.poligono) != escenario) return false;
    if (parte.autor && parte.autor->GetFantasma()) return false;
    // Without a volume the detector is neither reached nor entered.
    if (!volumen) return false;
    const Vector3D centro{parte.x, parte.y, parte.z};
    if (!IsPuntoEnVolumen(centro, *volumen, posicion, 0)) {
        if (!IsPuntoCercaVolumen(centro, parte.radio, *volumen, posicion, 0)) return false;
        // The point of the volume toward the blast (a unit horizontal direction), at its top.
        const float dx = parte.x - posicion.x, dy = parte.y - posicion.y;
        const float l = std::sqrt(dx * dx + dy * dy);
        const Punto2D direccion = l > 0.0f ? Punto2D{dx / l, dy / l} : Punto2D{1.0f, 0.0f};
        Vector3D punto;
        int32_t angulo = 0;
        GetPuntoExtremoDireccion(*volumen, direccion, &punto, &angulo, 0.0f);
        const Vector3D objetivo{punto.x + posicion.x, punto.y + posicion.y,
                                punto.z + posicion.z + volumen->GetAltura()};
        GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
        PoligonoMapa* salida = nullptr;
        Vector3D corte;
        if (!g || !g->IsLineaDisparoLibre(centro, objetivo, parte.poligono, &salida, &corte)) return false;
    }
    Dispara();
    return true;
}

void DetectorExplosion::Dispara()
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    if (PoligonoMapa* suelo = g ? g->GetPoligonoBajoPunto(posicion.x, posicion.y, posicion.z) : nullptr)
        CreaEfectosExplosionMundo(posicion, suelo, GRAFICOS_DETECTOR);
    for (const int32_t indice : graficos) CambiaGraficoEscenarioMundo(escenario, indice, true);
    if (codigoLogico != SIN_CODIGO_DESTROZO) AplicaDestrozoLogicoMundo(codigoLogico);
    if (codigoGrafico != SIN_CODIGO_DESTROZO) AplicaDestrozoGraficoMundo(codigoGrafico);
    if (codigoScript != SIN_CODIGO_DESTROZO) LanzaScriptsDestruccionMundo(codigoScript);
    estado = DETECTOR_DISPARADO;
}

int32_t DetectorExplosion::Avanza()
{
    const int32_t anterior = estado;
    if (estado == DETECTOR_DISPARADO) estado = DETECTOR_GASTADO;
    return anterior - 1;
}

int32_t DetectorExplosion::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        const int32_t r = Carga(flujo);
        if (r != 0) {
            Libera();
            configurado = 0;
        }
        return r;
    }
    char clase[TAM_CLASE_VOLUMEN] = {};
    if (volumen)
        if (const char* nombre = RegistroVolumenesColision::GetNombreDeObjeto(volumen.get()))
            std::snprintf(clase, sizeof clase, "%s", nombre);
    int32_t cuenta = int32_t(graficos.size());
    if (GrabaCargaValor(GRABA, &configurado, flujo) || GrabaCargaNombre(GRABA, token, flujo) ||
        GrabaCargaVector(GRABA, &posicion, flujo) || GrabaCargaValor(GRABA, &escenario, flujo) ||
        GrabaCargaValor(GRABA, &codigoLogico, flujo) || GrabaCargaValor(GRABA, &codigoGrafico, flujo) ||
        GrabaCargaValor(GRABA, &codigoScript, flujo) || GrabaCargaValor(GRABA, &estado, flujo) ||
        GrabaCargaValor(GRABA, &intensidad, flujo) || GrabaCargaCadena(GRABA, clase, sizeof clase, flujo))
        return 1;
    if (clase[0] && volumen->GrabaCarga(GRABA, flujo)) return 1;
    if (GrabaCargaValor(GRABA, &cuenta, flujo)) return 1;
    for (int32_t& i : graficos)
        if (GrabaCargaValor(GRABA, &i, flujo)) return 1;
    return 0;
}

int32_t DetectorExplosion::Carga(FlujoGrabaCarga* flujo)
{
    Libera();
    char clase[TAM_CLASE_VOLUMEN] = {};
    int32_t cuenta = 0;
    if (GrabaCargaValor(CARGA, &configurado, flujo) || GrabaCargaNombre(CARGA, token, flujo) ||
        GrabaCargaVector(CARGA, &posicion, flujo) || GrabaCargaValor(CARGA, &escenario, flujo) ||
        GrabaCargaValor(CARGA, &codigoLogico, flujo) || GrabaCargaValor(CARGA, &codigoGrafico, flujo) ||
        GrabaCargaValor(CARGA, &codigoScript, flujo) || GrabaCargaValor(CARGA, &estado, flujo) ||
        GrabaCargaValor(CARGA, &intensidad, flujo) || GrabaCargaCadena(CARGA, clase, sizeof clase, flujo))
        return 1;
    if (configurado > 1 || escenario < -1 || estado < DETECTOR_ARMADO || estado > DETECTOR_GASTADO ||
        intensidad < EXPLOSION_MENOR || intensidad > EXPLOSION_MAYOR)
        return 1;
    if (clase[0]) {
        volumen.reset(RegistroVolumenesColision::CreaPorNombre(clase));
        if (!volumen || volumen->GrabaCarga(CARGA, flujo)) return 1;
    }
    if (GrabaCargaValor(CARGA, &cuenta, flujo)) return 1;
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / sizeof(int32_t)) return 1;
    graficos.resize(size_t(cuenta));
    for (int32_t& i : graficos)
        if (GrabaCargaValor(CARGA, &i, flujo)) return 1;
    return 0;
}
