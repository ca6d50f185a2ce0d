#include "Juego/Bichos/ComporPuertaCorrediza.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/PuertasMundoEnCurso.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

// The flags a sector under the leaves carries for good, and while a leaf is about to cover it.
constexpr uint32_t SECTOR_BAJO_HOJA = 0x10000000;
constexpr uint32_t SECTOR_PROXIMO = POLIGONO_PROX_INTRANSITABLE;
constexpr uint32_t FACHADA_CERRADA = 0x10000;
constexpr uint32_t VOLUMEN_ABIERTA = 1;
constexpr int32_t OPCIONES_HOJA = 4;
constexpr int32_t TIPO_CHISPA = 6;
constexpr float RADIO_CHISPAS = 30.0f;
constexpr float ALTURA_CHISPAS = 90.0f;
constexpr float SEPARACION_CARRIL = 0.1f;
constexpr const char* CLASE_VOLUMEN = "Poligono";

Vector3D Suma(const Vector3D& a, const Vector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3D Por(const Vector3D& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

uint32_t AnguloHacia(const Vector3D& desde, const Vector3D& hasta)
{
    const double grados = std::atan2(hasta.y - desde.y, hasta.x - desde.x) * 180.0 / M_PI;
    return static_cast<uint32_t>(static_cast<int64_t>(std::llround(grados / GRADOS_POR_UNIDAD)));
}

int32_t CampoVector(int32_t d, Vector3D& v, FlujoGrabaCarga* f) { return GrabaCargaValores(d, f, &v.x, &v.y, &v.z); }

int32_t CampoSectores(int32_t d, std::vector<PoligonoMapa*>& lista, FlujoGrabaCarga* f)
{
    uint32_t n = static_cast<uint32_t>(lista.size());
    if (GrabaCargaValores(d, f, &n) != 0 || (d == CARGA && n > ComporPuertaCorrediza::MAX_SECTORES)) return 1;
    if (d == CARGA) lista.assign(n, nullptr);
    for (PoligonoMapa*& p : lista)
        if (GrabaCargaPoligono(d, &p, f) != 0 || (d == CARGA && p == nullptr)) return 1;
    return 0;
}

bool IsTerminada(const char* texto, size_t tamano) { return std::memchr(texto, 0, tamano) != nullptr; }

// A sector the leaves come to stand on: no walking over it, and no sight across with occluding
// leaves. Nobody is on it (a move onto an occupied sector is refused), so the change holds at
// once; the escape sector is where one caught there would go.
void CierraSectorHoja(PoligonoMapa* p, PoligonoMapa* /*escape*/, uint32_t flags)
{
    QuitaFlagsSectorMundo(p, POLIGONO_TRANSITABLE);
    if (flags != 0) PonFlagsSectorMundo(p, flags);
    NotificaSectorMundo(p);
}

// The leaf's outline placed where its volume stands, for the collisions and the saved cache.
void Coloca(VolumenEspecial* v)
{
    if (v != nullptr && v->volumen != nullptr) v->volumen->GetPoligonoMundo(v->posicion, v->angulo);
}

void AbreSectorHoja(PoligonoMapa* p, bool oclusoras)
{
    PonFlagsSectorMundo(p, POLIGONO_TRANSITABLE);
    if (oclusoras) QuitaFlagsSectorMundo(p, POLIGONO_OCLUSOR);
    NotificaSectorMundo(p);
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------------------

ComporPuertaCorrediza::ComporPuertaCorrediza() = default;

ComporPuertaCorrediza::~ComporPuertaCorrediza()
{
    if (inicializado) Libera();
    QuitaPartes();
    aleatorio.Libera();
    DestruyeBase();
}

uint8_t ComporPuertaCorrediza::Libera()
{
    if (inicializado) QuitaPartes();
    return Compor::Libera();
}

void ComporPuertaCorrediza::QuitaPartes()
{
    for (auto& v : hoja.volumenes) {
        if (v == nullptr) continue;
        QuitaVolumenEspecialMundo(v.get());
        v.reset();
    }
    for (auto& o : hoja.objetos) {
        if (o != nullptr) o->Destruye();
        o.reset();
    }
    chispas.clear();
    emisor.reset();
    fachadas.clear();
}

void ComporPuertaCorrediza::LimpiaCampos()
{
    QuitaPartes();
    moviendo = 0;
    puntos[0] = puntos[1] = pasos[0] = pasos[1] = {};
    std::memset(animaciones, 0, sizeof animaciones);
    std::memset(asociada, 0, sizeof asociada);
    ticksMovimiento = ticksRestantes = 0;
    distancia = altura = grosor = 0.0f;
    abierta = doble = enganchadas = haciaB = empiezaAbierta = oclusoras = 0;
    hoja.electrificable = hoja.electrificada = 0;
    hoja.debajo.clear();
    hoja.escape.clear();
    hoja.debajoAbierta.clear();
    hoja.escapeAbierta.clear();
    aleatorio.Libera();
}

// ---- Configuration ---------------------------------------------------------------------------------

void ComporPuertaCorrediza::LeeSectores(const NodoDatos& n, const char* clave, const char* claveEscape,
                                        const char* escenario, std::vector<PoligonoMapa*>& lista,
                                        std::vector<PoligonoMapa*>& escape)
{
    const NodoDatos* puntosBajo = n.GetHijo(clave);
    const NodoDatos* puntosEscape = n.GetHijo(claveEscape);
    // A list counts only with its escape list beside it.
    if (puntosBajo == nullptr || puntosEscape == nullptr) return;
    const GeometriaEscenario* g = GetGeometriaEscenarioPorNombreMundo(escenario);
    if (g == nullptr) return;
    const auto lee = [&](const NodoDatos* k, std::vector<PoligonoMapa*>& salida, bool marca) {
        for (int32_t i = 0; i < k->GetNumHijos(); ++i) {
            const NodoDatos* h = k->GetHijoIndice(i);
            if (h == nullptr) continue;
            float p[3] = {};
            h->ComoVector3(p);
            PoligonoMapa* poligono = g->GetPoligonoBajoPunto(p[0], p[1], p[2]);
            if (poligono == nullptr) continue;
            salida.push_back(poligono);
            if (marca) PonFlagsSectorMundo(poligono, SECTOR_BAJO_HOJA);
        }
    };
    lee(puntosBajo, lista, true);
    lee(puntosEscape, escape, false);
}

int32_t ComporPuertaCorrediza::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    if (nodo == nullptr) return 0;
    const NodoDatos& n = *nodo;
    puntos[0] = LeeVectorNodo(n, "PUNTO_A");
    puntos[1] = LeeVectorNodo(n, "PUNTO_B");
    doble = n.GetBool("DOBLE", false) ? 1 : 0;
    if (doble) enganchadas = n.GetBool("ENGANCHADAS", false) ? 1 : 0;
    if (enganchadas) haciaB = n.GetBool("MOVER_HACIA_B", false) ? 1 : 0;
    distancia = n.GetFloat("DIST_REC", 0.0f);
    ticksMovimiento = n.GetInt("VEL_REC", 0);
    n.GetCadena("ANIM_A", animaciones[0], TAM_NOMBRE, "");
    if (doble) n.GetCadena("ANIM_B", animaciones[1], TAM_NOMBRE, "");
    altura = n.GetFloat("ALTURA", 0.0f);
    grosor = n.GetFloat("GROSOR", 0.0f);
    oclusoras = n.GetBool("HOJAS_OCLUSORAS", false) ? 1 : 0;
    n.GetCadena("PUERTA_ASOCIADA", asociada, TAM_NOMBRE, "");
    char escenario[TAM_NOMBRE] = {};
    n.GetCadena("ESCENARIO", escenario, TAM_NOMBRE, "");
    // A move needs a finite step, and the sector points a scenario to lie in.
    if (ticksMovimiento <= 0 || escenario[0] == '\0') {
        plataforma::SalidaDepuracion(ticksMovimiento <= 0
                                         ? "ComporPuertaCorrediza: \"VEL_REC\" must be a positive number of ticks\n"
                                         : "ComporPuertaCorrediza: \"ESCENARIO\" is missing\n");
        LimpiaCampos();
        Compor::Libera();
        return 1;
    }
    LeeSectores(n, "SECTORES_DEBAJO", "SECTORES_ESCAPE", escenario, hoja.debajo, hoja.escape);
    LeeSectores(n, "SECTORES_DEBAJO_ABIERTA", "SECTORES_ESCAPE_ABIERTA", escenario, hoja.debajoAbierta,
                hoja.escapeAbierta);
    empiezaAbierta = n.GetBool("EMPIEZA_ABIERTA", false) ? 1 : 0;
    if (const NodoDatos* k = n.GetHijo("FACHADAS")) {
        for (int32_t i = 0; i < k->GetNumHijos() && fachadas.size() < MAX_FACHADAS; ++i)
            if (const NodoDatos* h = k->GetHijoIndice(i)) fachadas.push_back(h->ValorInt());
    }
    return 0;
}

// ---- Binding and entering the world ----------------------------------------------------------------

int32_t ComporPuertaCorrediza::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_PUERTA_CORREDIZA, &hoja);
    return 0;
}

void ComporPuertaCorrediza::PostActualiza()
{
    if (dueno == nullptr) return;
    const int32_t flags = GetFlagsPuertaMundo(dueno->GetNombre());
    hoja.electrificable = (flags & PUERTA_ELECTRIFICABLE) ? 1 : 0;
    hoja.electrificada = (flags & PUERTA_ELECTRIFICADA) ? 1 : 0;
    const float dx = puntos[1].x - puntos[0].x, dy = puntos[1].y - puntos[0].y, dz = puntos[1].z - puntos[0].z;
    const float largoAB = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Vector3D u = largoAB > 0.0f ? Vector3D{dx / largoAB, dy / largoAB, dz / largoAB} : Vector3D{};
    float d = distancia > 0.0f ? distancia : largoAB;
    if (doble) d /= 2.0f;
    const float paso = ticksMovimiento > 0 ? d / static_cast<float>(ticksMovimiento) : 0.0f;
    // The steps of the first move (opening), stored negated: each move negates them first.
    Vector3D abreA = Por(u, -paso), abreB = Por(u, paso);
    if (enganchadas) {
        abreA = haciaB ? Por(u, 2.0f * paso) : Por(u, -paso);
        abreB = haciaB ? Por(u, paso) : Por(u, -2.0f * paso);
    }
    pasos[0] = Por(abreA, -1.0f);
    pasos[1] = Por(abreB, -1.0f);
    CreaHojas();
    if (std::find(hoja.debajo.begin(), hoja.debajo.end(), dueno->GetPoligono()) == hoja.debajo.end() &&
        dueno->GetPoligono() != nullptr)
        hoja.debajo.push_back(dueno->GetPoligono());
    if (empiezaAbierta) {
        abierta = 1;
        for (int32_t i = 0; i < 2; ++i) {
            pasos[i] = Por(pasos[i], -1.0f);
            MueveHoja(i, Por(pasos[i], static_cast<float>(ticksMovimiento)));
        }
    }
    if (hoja.electrificable) CreaChispas();
    ActualizaEstado();
}

void ComporPuertaCorrediza::CreaHojas()
{
    for (auto& o : hoja.objetos) {
        if (o != nullptr) o->Destruye();
        o.reset();
    }
    for (auto& v : hoja.volumenes) {
        if (v != nullptr) QuitaVolumenEspecialMundo(v.get());
        v.reset();
    }
    const float dx = puntos[1].x - puntos[0].x, dy = puntos[1].y - puntos[0].y;
    const float ab = std::sqrt(dx * dx + dy * dy);
    const float largo = doble ? ab / 2.0f - 0.1f : ab;
    const int32_t angulo = static_cast<int32_t>(AnguloHacia(puntos[0], puntos[1]));
    // Leaf A runs from A toward B, leaf B from B toward A, each the full thickness to either side.
    const Punto2D contornos[2][4] = {
        {{0.0f, -grosor}, {largo, -grosor}, {largo, grosor}, {0.0f, grosor}},
        {{-largo, -grosor}, {0.0f, -grosor}, {0.0f, grosor}, {-largo, grosor}},
    };
    PoligonoMapa* desde = dueno->GetPoligono();
    const GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
    for (int32_t i = 0; i < NumHojas(); ++i) {
        if (i == 1 && hoja.objetos[0] == nullptr && animaciones[0][0] != '\0') break;
        if (animaciones[i][0] != '\0' && (i == 0 || hoja.objetos[0] != nullptr)) {
            std::unique_ptr<ObjetoMundo> o(new (std::nothrow) ObjetoMundo);
            if (o != nullptr && o->CreaConPosicion(dueno->GetEscenario(), 4, contornos[i], altura, animaciones[i],
                                                   OPCIONES_HOJA) == 0) {
                o->SetPosicion(puntos[i], dueno->GetEscenario());
                o->SetAngulo(angulo);
                hoja.objetos[i] = std::move(o);
            }
        }
        if (i == 1 && hoja.volumenes[0] == nullptr) break;
        std::unique_ptr<VolumenEspecial> v(new (std::nothrow) VolumenEspecial);
        std::unique_ptr<VolumenColision> volumen(RegistroVolumenesColision::CreaPorNombre(CLASE_VOLUMEN));
        if (v == nullptr || volumen == nullptr || volumen->SetPoligono(altura, 4, contornos[i]) != 0) break;
        v->volumen = std::move(volumen);
        v->posicion = puntos[i];
        v->angulo = angulo;
        v->poligonos[0] = g != nullptr ? g->GetPoligonoDestino(dueno->GetPosicion(), puntos[i], desde) : desde;
        Coloca(v.get());
        hoja.volumenes[i] = std::move(v);
        AnadeVolumenEspecialMundo(hoja.volumenes[i].get());
    }
    // Linked leaves: leaf B slides on a track beside leaf A's.
    if (doble && enganchadas && ab > 0.0f) {
        const float lado = (2.0f * grosor + SEPARACION_CARRIL) * (haciaB ? -1.0f : 1.0f);
        const Vector3D lateral{-dy / ab * lado, dx / ab * lado, 0.0f};
        puntos[1] = Suma(puntos[1], lateral);
        if (hoja.volumenes[1] != nullptr) {
            hoja.volumenes[1]->posicion = puntos[1];
            Coloca(hoja.volumenes[1].get());
        }
        if (hoja.objetos[1] != nullptr) hoja.objetos[1]->SetPosicion(puntos[1], dueno->GetEscenario());
    }
}

Vector3D ComporPuertaCorrediza::GetPosicionHoja(int32_t i) const
{
    const VolumenEspecial* v = hoja.volumenes[i & 1].get();
    return v != nullptr ? v->posicion : puntos[i & 1];
}

void ComporPuertaCorrediza::MueveHoja(int32_t i, const Vector3D& desplazamiento)
{
    VolumenEspecial* v = hoja.volumenes[i].get();
    Vector3D nueva = Suma(puntos[i], desplazamiento);
    if (v != nullptr) {
        const Vector3D antes = v->posicion;
        nueva = Suma(antes, desplazamiento);
        v->posicion = nueva;
        Coloca(v);
        PoligonoMapa* desde = v->poligonos[0];
        if (desde == nullptr && dueno != nullptr) desde = dueno->GetPoligono();
        const GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
        PoligonoMapa* llega = g != nullptr ? g->GetPoligonoDestino(antes, nueva, desde) : nullptr;
        // Off the floor: the polygon reached from the owner toward the door's point.
        if (llega == nullptr && dueno != nullptr && dueno->GetPoligono() != nullptr &&
            dueno->GetPoligono()->geometria != nullptr)
            llega = dueno->GetPoligono()->geometria->GetPoligonoDestino(dueno->GetPosicion(), puntos[i],
                                                                        dueno->GetPoligono());
        if (llega != nullptr) v->poligonos[0] = llega;
    }
    if (ObjetoMundo* o = hoja.objetos[i].get(); o != nullptr && dueno != nullptr)
        o->SetPosicion(nueva, dueno->GetEscenario());
}

// ---- Moving ----------------------------------------------------------------------------------------

bool ComporPuertaCorrediza::Mueve(bool abrir)
{
    if ((hoja.electrificable && hoja.electrificada) || (abierta != 0) == abrir) return false;
    std::vector<PoligonoMapa*>& destino = abrir ? hoja.debajoAbierta : hoja.debajo;
    for (const PoligonoMapa* p : destino)
        if (p != nullptr && (p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) != 0) return false;
    // A move turned back no longer covers the sectors it was heading for.
    if (moviendo)
        for (PoligonoMapa* p : abrir ? hoja.debajo : hoja.debajoAbierta) QuitaFlagsSectorMundo(p, SECTOR_PROXIMO);
    for (PoligonoMapa* p : destino) PonFlagsSectorMundo(p, SECTOR_PROXIMO);
    const bool empiezaAAbrir = abrir && !moviendo;
    abierta = abrir ? 1 : 0;
    if (empiezaAAbrir) ActualizaEstado();
    pasos[0] = Por(pasos[0], -1.0f);
    pasos[1] = Por(pasos[1], -1.0f);
    moviendo = 1;
    ticksRestantes = ticksMovimiento - ticksRestantes;
    return true;
}

void ComporPuertaCorrediza::Actualiza()
{
    if (moviendo) {
        if (ticksRestantes > 0) {
            for (int32_t i = 0; i < NumHojas(); ++i) MueveHoja(i, pasos[i]);
            --ticksRestantes;
        }
        if (ticksRestantes <= 0) {
            ticksRestantes = 0;
            moviendo = 0;
            if (abierta) {
                for (PoligonoMapa* p : hoja.debajoAbierta) QuitaFlagsSectorMundo(p, SECTOR_PROXIMO);
            } else {
                ActualizaEstado();
                for (PoligonoMapa* p : hoja.debajo) QuitaFlagsSectorMundo(p, SECTOR_PROXIMO);
            }
        }
    }
    if (hoja.electrificable && hoja.electrificada) ActualizaChispas();
}

void ComporPuertaCorrediza::ActualizaEstado()
{
    ActualizaSectores();
    for (auto& v : hoja.volumenes)
        if (v != nullptr)
            v->flags = (abierta ? VOLUMEN_ABIERTA : 0u) | (oclusoras ? VOLUMEN_ESPECIAL_BLOQUEA_VISTA : 0u);
    for (int32_t id : fachadas) {
        DescripcionFachada* f = GetServiciosFachada().BuscaDescripcionFachada(id);
        if (f == nullptr) continue;
        if (abierta)
            f->flags &= ~FACHADA_CERRADA;
        else
            f->flags |= FACHADA_CERRADA;
    }
    AvisaPuertaAsociada();
}

void ComporPuertaCorrediza::ActualizaSectores()
{
    const uint32_t cambio = oclusoras ? POLIGONO_OCLUSOR : 0u;
    const auto cierra = [&](const std::vector<PoligonoMapa*>& bajo, const std::vector<PoligonoMapa*>& escape) {
        for (size_t i = 0; i < bajo.size(); ++i)
            CierraSectorHoja(bajo[i], i < escape.size() ? escape[i] : nullptr, cambio);
    };
    if (abierta) {
        for (PoligonoMapa* p : hoja.debajo) AbreSectorHoja(p, oclusoras != 0);
        cierra(hoja.debajoAbierta, hoja.escapeAbierta);
    } else {
        cierra(hoja.debajo, hoja.escape);
        for (PoligonoMapa* p : hoja.debajoAbierta) AbreSectorHoja(p, oclusoras != 0);
    }
}

void ComporPuertaCorrediza::AvisaPuertaAsociada() const
{
    if (asociada[0] == '\0') return;
    Bicho* puerta = BuscaBichoMundoEnCurso(asociada);
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA_SECTOR) return;
    puerta->RecibeEvento(abierta ? ComporPuertaSector::EVENTO_RETENIDA : ComporPuertaSector::EVENTO_SOLTADA, nullptr);
}

// ---- Sparks ----------------------------------------------------------------------------------------

void ComporPuertaCorrediza::CreaChispas()
{
    chispas.clear();
    emisor.reset();
    if (dueno == nullptr) return;
    if (dueno->GetNombre() != nullptr) aleatorio.Siembra(dueno->GetNombre());
    const auto azar = [this] { return static_cast<float>(aleatorio.Siguiente()) / GeneradorAleatorio::MAXIMO; };
    emisor.reset(new (std::nothrow) EmisorEfectos);
    // Without a view the set is not made; the flicker still keeps its time.
    if (emisor != nullptr && emisor->Crea(dueno->GetEscenario(), dueno->GetPosicion(), dueno->GetAngulo(), NUM_CHISPAS,
                                          RADIO_CHISPAS, ALTURA_CHISPAS, true) != 0)
        emisor.reset();
    const int32_t encendida = 75 + aleatorio.Siguiente() % 176;
    const float dx = puntos[1].x - puntos[0].x, dy = puntos[1].y - puntos[0].y;
    const float l = std::sqrt(dx * dx + dy * dy);
    const Vector3D normal = l > 0.0f ? Vector3D{-dy / l, dx / l, 0.0f} : Vector3D{};
    for (int32_t i = 0; i < NUM_CHISPAS; ++i) {
        const Vector3D base = Suma(puntos[0], Por({dx, dy, puntos[1].z - puntos[0].z}, 0.2f * static_cast<float>(i)));
        const float lado = azar() * 10.0f - 5.0f;
        Vector3D p = Suma(base, Por(normal, lado));
        p.z += 4.0f + azar() * 86.0f;
        const float ex = p.x - base.x, ey = p.y - base.y, ez = p.z - base.z;
        const float le = std::sqrt(ex * ex + ey * ey + ez * ez);
        const Vector3D dir = le > 0.0f ? Vector3D{ex / le * 3.5f, ey / le * 3.5f, ez / le * 3.5f} : Vector3D{};
        if (emisor != nullptr) {
            emisor->SetEmisor(i, TIPO_CHISPA, p, dir, 0, -1);
            emisor->EnciendeEmisor(i);
        }
        chispas.push_back({0, i, TICKS_APAGADA, encendida, encendida + 2 * i});
    }
}

void ComporPuertaCorrediza::ActualizaChispas()
{
    const auto azar = [this] { return static_cast<float>(aleatorio.Siguiente()) / GeneradorAleatorio::MAXIMO; };
    for (Chispa& c : chispas) {
        if (c.ticks > 0) --c.ticks;
        if (c.ticks > 0) continue;
        if (c.encendida) {
            c.encendida = 0;
            c.ticks = c.ticksApagada;
            if (emisor != nullptr) emisor->ApagaEmisor(c.emisor);
        } else {
            c.encendida = 1;
            c.ticks = c.ticksEncendida;
            const float z = 4.0f + azar() * 86.0f;
            if (emisor != nullptr) {
                if (const EmisorEfecto* e = emisor->GetEmisor(c.emisor)) {
                    Vector3D p = e->posicion;
                    p.z = puntos[0].z + z;
                    emisor->SetPosEmisor(c.emisor, p);
                }
                emisor->EnciendeEmisor(c.emisor);
            }
        }
    }
    if (emisor != nullptr) emisor->Actualiza();
}

// ---- Events ----------------------------------------------------------------------------------------

void ComporPuertaCorrediza::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_SIN_CORRIENTE: hoja.electrificada = 0; break;
    case EVENTO_CON_CORRIENTE: hoja.electrificada = 1; break;
    case EVENTO_CIERRA:
    case EVENTO_ABRE:
        if (Mueve(codigo == EVENTO_ABRE) && parametro != nullptr) *static_cast<uint8_t*>(parametro) = 1;
        break;
    default: break;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t ComporPuertaCorrediza::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValores(d, f, &moviendo) != 0 || CampoVector(d, puntos[0], f) != 0 ||
        CampoVector(d, puntos[1], f) != 0 || CampoVector(d, pasos[0], f) != 0 || CampoVector(d, pasos[1], f) != 0 ||
        GrabaCargaBytes(f, d, animaciones, sizeof animaciones) != 0 ||
        GrabaCargaBytes(f, d, asociada, sizeof asociada) != 0 ||
        GrabaCargaValores(d, f, &ticksMovimiento, &ticksRestantes, &distancia, &altura, &grosor, &abierta, &doble,
                          &enganchadas, &haciaB, &empiezaAbierta, &oclusoras, &hoja.electrificable,
                          &hoja.electrificada) != 0)
        return 1;
    if (d == CARGA && (moviendo < 0 || moviendo > 1 || ticksMovimiento <= 0 || ticksRestantes < 0 ||
                       ticksRestantes > ticksMovimiento || !IsTerminada(animaciones[0], TAM_NOMBRE) ||
                       !IsTerminada(animaciones[1], TAM_NOMBRE) || !IsTerminada(asociada, TAM_NOMBRE)))
        return 1;
    for (auto& o : hoja.objetos) {
        uint8_t hay = o != nullptr ? 1 : 0;
        if (GrabaCargaValores(d, f, &hay) != 0) return 1;
        if (!hay) continue;
        if (d == CARGA) {
            o.reset(new (std::nothrow) ObjetoMundo);
            if (o == nullptr) return 1;
        }
        if (o->Graba(d, f) != 0) return 1;
    }
    for (auto& v : hoja.volumenes) {
        uint8_t hay = v != nullptr ? 1 : 0;
        if (GrabaCargaValores(d, f, &hay) != 0) return 1;
        if (!hay) continue;
        if (d == CARGA) {
            v.reset(new (std::nothrow) VolumenEspecial);
            if (v == nullptr) return 1;
        }
        // A volume read back joins the world's list; one that fails leaves none.
        if (v->GrabaCarga(d, f) != 0) {
            if (d == CARGA) v.reset();
            return 1;
        }
    }
    if (CampoSectores(d, hoja.debajo, f) != 0 || CampoSectores(d, hoja.escape, f) != 0 ||
        CampoSectores(d, hoja.debajoAbierta, f) != 0 || CampoSectores(d, hoja.escapeAbierta, f) != 0)
        return 1;
    uint32_t n = static_cast<uint32_t>(fachadas.size());
    if (GrabaCargaValores(d, f, &n) != 0 || (d == CARGA && n > MAX_FACHADAS)) return 1;
    if (d == CARGA) fachadas.assign(n, 0);
    for (int32_t& id : fachadas)
        if (GrabaCargaValores(d, f, &id) != 0) return 1;
    if (d == CARGA && hoja.electrificable) CreaChispas();
    return 0;
}
