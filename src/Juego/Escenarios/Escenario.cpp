#include "Juego/Escenarios/Escenario.h"

#include <algorithm>
#include <cmath>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "base/AngulosBinarios.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

bool IsPoligonoEnZonaEscena(const PoligonoMapa& poligono, int32_t zona)
{
    return zona >= 0 && zona < MAX_ZONAS_POLIGONO && IsBitActivo(poligono.zonas, uint32_t(zona));
}

uint32_t ColorRGB565(int32_t r, int32_t g, int32_t b)
{
    return (uint32_t(r & 0xF8) << 8) | (uint32_t(g & 0xFC) << 3) | (uint32_t(b & 0xFF) >> 3);
}

void Escenario::Inicializa()
{
    Vacia();
    correspondencia = Correspondencia{};
    musica[0] = '\0';
    tipo = TIPO_2D;
    modoLuz = LUZ_NORMAL;
    frio = nevando = lloviendo = 0;
    modoSuperficie = SUPERFICIE_NINGUNA;
    zSuperficie = 0.0f;
    zoomBase = 1.0f;
    camaraDefecto = 1;
    sonidoPasosAmplio = 0;
    const float alturas[4] = {5000.0f, 6000.0f, 7000.0f, 8000.0f};
    const float factores[4] = {1.0f, 1.25f, 1.5f, 1.75f};
    std::copy(alturas, alturas + 4, alturasVisionDummys);
    std::copy(factores, factores + 4, factoresVision);
    posicionDefecto = {};
    posGiro = {FLT_MAX, FLT_MAX, FLT_MAX};
    limiteCasa = 1;
    destinoBuceo = destinoSalidaBuceo = -1;
    const uint8_t burbujas[6] = {0, 128, 128, 0, 0, 0};
    std::copy(burbujas, burbujas + 6, coloresBurbujas);
    std::fill(colorSombra, colorSombra + 3, 0);
    std::fill(colorSombraAlternativo, colorSombraAlternativo + 3, 0);
    anguloSombra = 160.0f;
    elongSombra = 0.5f;
    numZonasSombraAlternativa = 0;
    zonasSombraAlternativa[0] = zonasSombraAlternativa[1] = -1;
    std::fill(coloresEnemigo, coloresEnemigo + 3, 0);
    std::fill(coloresAliado, coloresAliado + 3, 0);
    std::fill(coloresEnemigoDados, coloresEnemigoDados + 3, 0);
    std::fill(coloresAliadoDados, coloresAliadoDados + 3, 0);
    colorFondo = 0;
    deformableAgua = 0;
    cuentaVida = usuarios = 0;
    mostrado = pintado = fondoCargado = puedeDescargar = 0;
    vistasMostradas = 0;
    bloquesActivos = ~uint64_t(0);
    bloquesSinZBuffer = 0;
    prismaticos = filtroEnAgua = 0;
    paredesSolidasFinalMundo = paredesSolidasGolpeables = 0;
    primerTickLluvia = -1;
    meteorologiaEnBriefing = 0;
    indice = 0;
    padre = -1;
    puntoCamara = PuntoCamara{};
    flagsCamara = 0;
    numSustituciones = 0;
    std::fill(sustituciones, sustituciones + MAX_SUSTITUCIONES_ESCENARIO, 0);
    puntosInteresantes.reserve(8);
}

void Escenario::Vacia()
{
    vista.reset();
    nombre.clear();
    ficheroAgua.clear();
    paletaNocheAgua.clear();
    superBitmaps.clear();
    carpeta.clear();
    ficheroImagen.clear();
    velocidadesAgua.clear();
    lineasRoce.clear();
    contornos.clear();
    zonasBuceo.clear();
    zonasCamara.clear();
    camaras.clear();
    adicionales.clear();
    sustitucionesNeutrasAgua.clear();
    controladorLimites.reset();
    resonantes.clear();
    lineasRio.clear();
    clima.reset();
    graficosActivos.clear();
    colaActivar.clear();
    colaDesactivar.clear();
    colaSinZBuffer.clear();
    puntosInteresantes.clear();
}

void Escenario::Libera()
{
    if (!definido) return;
    Vacia();
    definido = 0;
}

void Escenario::Anade(std::vector<Bicho*>& v, Bicho* b)
{
    if (b != nullptr) v.push_back(b);
}

void Escenario::QuitaPrimero(std::vector<Bicho*>& v, Bicho* b)
{
    const auto it = std::find(v.begin(), v.end(), b);
    if (it != v.end()) v.erase(it);
}

GeometriaEscenario* Escenario::GetGeometria() const
{
    ListaGeometriasEscenario* g = lista != nullptr ? lista->GetGeometrias() : nullptr;
    return g != nullptr ? g->GetGeometria(indice) : nullptr;
}

int32_t Escenario::Lee(ListaEscenarios& l, const NodoDatos* entrada, const char* carpetaDatos, int32_t i,
                       const NodoDatos* especial)
{
    lista = &l;
    indice = i;
    if (!definido) return 1;
    if (entrada == nullptr) return 0;
    const NodoDatos& e = *entrada;
    const NodoDatos& esp = especial != nullptr ? *especial : e;
    int32_t error = 0;
    LeeSencillos(e, esp);
    carpeta = carpetaDatos != nullptr ? carpetaDatos : "";
    error = LeeTipoYFicheros(e, esp);
    if (!error) error = PreparaVista(true);
    if (!error) {
        LeeColores(e, esp);
        error = LeeZonas(e);
        LeeCamaras(e);
        error |= LeeAguaYContornos(e);
    }
    if (!error) {
        LeeAdicionalesYDestinos(e);
        LeeSombrasYRios(e, esp);
        PasaVelocidadesAgua();
        if (vista) vista->SetColorFondo(colorFondo);
        LeePuntosInteresantes(e);
        error = LeeBloques(e);
    }
    LeeLineasRoce(e);
    LeeCorrespondencia(e);
    LeeDestrozos(esp);
    if (const NodoDatos* punto = e.GetHijo("PUNTO_CAMARA")) {
        if (const char* motivo = puntoCamara.Lee(*punto)) {
            const std::string aviso = "scenario \"" + nombre + "\": PUNTO_CAMARA refused: " + motivo + "\n";
            plataforma::SalidaDepuracion(aviso.c_str());
        }
    }
    if (error) {
        const std::string aviso =
            "scenario \"" + nombre + "\": an error in its entry cut the read short; the rest keeps its defaults\n";
        plataforma::SalidaDepuracion(aviso.c_str());
    }
    return 0;
}

float Escenario::GetZSuperficie(const PoligonoMapa* poligono, const Vector3D& p) const
{
    if (modoSuperficie == SUPERFICIE_CONSTANTE) return zSuperficie;
    if (modoSuperficie == SUPERFICIE_SOBRE_SECTOR && poligono != nullptr)
        return zSuperficie + poligono->GetAlturaEn(p.x, p.y);
    return 1e8f;
}

bool Escenario::TienePosGiro() const { return vista && tipo == TIPO_3D && posGiro.x != FLT_MAX; }

int32_t Escenario::GetVistaCercana(float grados) const
{
    if (tipo != TIPO_2D || !vista) return -1;
    const double u = std::trunc(double(grados) * 4294967296.0 / 360.0);
    const uint32_t pedido = std::fabs(u) < 9.0e18 ? uint32_t(int64_t(u)) : 0u;
    int32_t mejor = -1;
    double menor = 360.0;
    for (int32_t v = 0; v < vista->GetNumVistas(); ++v) {
        uint32_t angulo = 0;
        bool excluida = false;
        if (!vista->GetVista(v, angulo, excluida) || excluida) continue;
        const double diferencia = std::fabs(int32_t(angulo - pedido) * (360.0 / 4294967296.0));
        if (diferencia < menor) {
            menor = diferencia;
            mejor = v;
        }
    }
    return mejor;
}

const ContornoVista* Escenario::GetContorno(int32_t v) const
{
    for (auto it = contornos.rbegin(); it != contornos.rend(); ++it)
        if (it->vista == v) return &*it;
    return nullptr;
}

bool Escenario::BuscaZonaCamaraAutomatica(const Bicho* objetivo, int32_t* zona, int32_t* travelling, float* giro,
                                          float* inclinacion, float* zoom, Vector3D* posicion, float* escala) const
{
    if (objetivo == nullptr || zonasCamara.empty() || GetPoligonoBicho(objetivo) == nullptr) return false;
    for (const ZonaCamaraAutomatica& z : zonasCamara) {
        if (!IsPoligonoEnZonaEscena(*GetPoligonoBicho(objetivo), z.zona)) continue;
        if (zona) *zona = z.zona;
        if (travelling) *travelling = z.travelling;
        if (giro) *giro = z.giro;
        if (inclinacion) *inclinacion = z.inclinacion;
        if (zoom) *zoom = z.zoom;
        if (posicion) *posicion = z.posicion;
        if (escala) *escala = z.escala;
        return true;
    }
    return false;
}

void Escenario::ResuenaRuido(const Ruido* ruido) const
{
    if (lista == nullptr || lista->GetServicios().emiteResonancia == nullptr) return;
    const ServiciosEscenarios& s = lista->GetServicios();
    ListaGeometriasEscenario* gs = lista->GetGeometrias();
    for (const EscenarioResonante& r : resonantes) {
        GeometriaEscenario* g = gs != nullptr ? gs->GetGeometria(r.escenario) : nullptr;
        PoligonoMapa* p = g != nullptr ? g->GetPoligono(0) : nullptr;
        if (p != nullptr) s.emiteResonancia(s.datos, ruido, r.escenario, p->centro, p);
    }
}

void Escenario::PostCarga()
{
    for (EscenarioResonante& r : resonantes) {
        r.escenario = lista != nullptr ? lista->BuscaIndice(r.nombre.c_str()) : -1;
        r.nombre.clear();
    }
    const ServiciosEscenarios* s = lista != nullptr ? &lista->GetServicios() : nullptr;
    if ((lloviendo || nevando) && s != nullptr && s->creaClima != nullptr) {
        clima.reset(s->creaClima(s->datos));
        if (clima) {
            clima->Inicializa(indice, meteorologiaEnBriefing != 0, lloviendo ? 2 : 1);
            if (primerTickLluvia != -1) clima->SetPrimerTick(primerTickLluvia);
            if (g_Configuracion == nullptr || !g_Configuracion->efectosAtmosfericos) clima->Para();
            if (vista) vista->SetClima(clima.get());
        }
    }
    if (vista) vista->SetDeformableAgua(deformableAgua != 0);
}
