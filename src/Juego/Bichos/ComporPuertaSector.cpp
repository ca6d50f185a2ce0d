#include "Juego/Bichos/ComporPuertaSector.h"

#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/PuertasMundoEnCurso.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The owner's object mask bit of a sector door, and the flags its sector carries.
constexpr uint32_t MASCARA_B_PUERTA_SECTOR = 0x400000;
constexpr uint32_t SECTOR_PUERTA = 0x42000000;
constexpr uint32_t SECTOR_CON_PUERTA = 0x2000000;
constexpr uint32_t SECTOR_CERRADO = 0x10000;

constexpr uint32_t PASO_HOJA = 0x05555555;  // 7.5 degrees
constexpr float DISTANCIA_ACCESO = 40.0f;
constexpr float DISTANCIA_CERCA = 10.0f;
constexpr float VOLUMEN_2D = 0.35f;
constexpr float VOLUMEN_3D = 0.75f;
constexpr float LADO_VOLUMEN = 5.0f;
constexpr uint32_t FLAGS_VOLUMEN_HOJA = 6;
constexpr int32_t MODO_HOJA = 2;
constexpr int32_t CAPA_HOJA = 0;
constexpr int32_t TAM_TIPO = 32;
constexpr int32_t IMPACTO_DESCARGA = 22;
constexpr int32_t TIPO_CHISPA = 5;
constexpr float RADIO_CHISPAS = 32.0f;
constexpr float ALTURA_CHISPAS = 70.0f;

const char* const SONIDO_ABRE = "ABPT";
const char* const SONIDO_CIERRA = "CEPU";
const char* const SONIDO_GOLPE = "PTZO";

const char* const kTiposPuerta[] = {"PUERTA", "TRAMPILLA_SUBMARINA",       "PASO_ENTRE_INTERIORES", "AGUJERO",
                                    "AVION",  "PUERTA_SUBMARINA_AGACHADO", "PUERTA_ACUATICA",       "PUERTA_ESCALA"};

int32_t CampoVector(int32_t d, Vector3D& v, FlujoGrabaCarga* f) { return GrabaCargaValores(d, f, &v.x, &v.y, &v.z); }

int32_t CampoPosicion(int32_t d, PosicionObjetivo& p, FlujoGrabaCarga* f)
{
    return GrabaCargaPosMundo(d, &p.posicion, &p.poligono, f);
}

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

uint32_t AnguloHacia(const Vector3D& desde, const Vector3D& hasta)
{
    const double grados = std::atan2(hasta.y - desde.y, hasta.x - desde.x) * 180.0 / M_PI;
    return static_cast<uint32_t>(static_cast<int64_t>(std::llround(grados / GRADOS_POR_UNIDAD)));
}

// The highest height among the polygons across the polygon's edges; its own without any.
float AlturaVecinos(const PoligonoMapa& p, const Vector3D& en)
{
    float maxima = p.GetAlturaEn(en.x, en.y);
    bool hallada = false;
    for (uint16_t i = 0; p.tramos != nullptr && i < p.numTramos; ++i) {
        const PoligonoMapa* v = p.tramos[i].vecino;
        if (v == nullptr) continue;
        float minimo = 0.0f, maximo = 0.0f;
        v->GetRangoAltura(minimo, maximo);
        if (!hallada || maximo > maxima) maxima = maximo;
        hallada = true;
    }
    return maxima;
}

}  // namespace

// ---- The record's queries ---------------------------------------------------------------------------

PosicionObjetivo HojaPuertaSector::GetPosAcceso(const Bicho* personaje) const
{
    if (personaje != nullptr && dueno != nullptr && personaje->GetEscenario() == dueno->GetEscenario() &&
        Distancia2(personaje->GetPosicion(), dueno->GetPosicion()) <
            Distancia2(accesoDelante.posicion, dueno->GetPosicion()))
        return {personaje->GetPosicion(), personaje->GetPoligono()};
    return accesoDelante;
}

// ---- Life ------------------------------------------------------------------------------------------

ComporPuertaSector::ComporPuertaSector() = default;

ComporPuertaSector::~ComporPuertaSector()
{
    if (inicializado) Libera();
    QuitaChispas();
    aleatorio.Libera();
    DestruyeBase();
}

uint8_t ComporPuertaSector::Libera()
{
    if (inicializado) {
        QuitaVolumenes();
        QuitaChispas();
    }
    return Compor::Libera();
}

void ComporPuertaSector::LimpiaCampos()
{
    QuitaVolumenes();
    QuitaChispas();
    for (auto& h : hojas) h.reset();
    hoja = HojaPuertaSector{};
    estado = CERRADA;
    empiezaAbierta = 0;
    std::memset(fichero, 0, sizeof fichero);
    alto = largo = grosor = 0.0f;
    ticksGiro = TICKS_GIRO;
    base[0] = base[1] = {};
    contador = 0;
    angulosCerrada[0] = angulosCerrada[1] = angulosHoja[0] = angulosHoja[1] = 0;
    cambiaOclusor = 1;
    alturaAbierta = alturaCerrada = alturaInicial = 0.0f;
    doble = 0;
    aleatorio.Libera();
    descargas = 0;
}

// ---- Configuration ---------------------------------------------------------------------------------

int32_t ComporPuertaSector::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    LimpiaCampos();
    if (nodo == nullptr) return 0;
    const NodoDatos& n = *nodo;
    n.GetCadena("ABIFILE", fichero, sizeof fichero, "");
    alto = n.GetFloat("ALTO", 0.0f);
    grosor = n.GetFloat("GROSOR", 0.0f);
    base[0] = LeeVectorNodo(n, "BASE_P0");
    base[1] = LeeVectorNodo(n, "BASE_P1");
    empiezaAbierta = n.GetBool("ABIERTA", false) ? 1 : 0;
    doble = n.GetBool("DOBLE", false) ? 1 : 0;
    cambiaOclusor = n.GetBool("CAMBIA_FLAG_OCLUSOR", true) ? 1 : 0;
    // A side given at all blocks the door, whatever its value.
    hoja.bloqueada = n.GetBool("BLOQUEADA", false) ? 1 : 0;
    if (n.GetHijo("BLOQUEADA_DERECHA") != nullptr || n.GetHijo("BLOQUEADA_IZQUIERDA") != nullptr) hoja.bloqueada = 1;
    hoja.forzable = n.GetBool("FORZABLE", false) ? 1 : 0;
    if (n.GetHijo("FORZABLE_DERECHA") != nullptr || n.GetHijo("FORZABLE_IZQUIERDA") != nullptr) hoja.forzable = 1;
    char tipo[TAM_TIPO + 1] = {};
    n.GetCadena("TIPO_PUERTA", tipo, sizeof tipo, "");
    hoja.tipoPuerta = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kTiposPuerta)); ++i)
        if (std::strcmp(tipo, kTiposPuerta[i]) == 0) hoja.tipoPuerta = i;
    if (HaySonidoFisico()) {
        for (const char* s : {SONIDO_ABRE, SONIDO_CIERRA, SONIDO_GOLPE})
            if (int32_t r = PrecargaSonido(EmpaquetaCodigo(s)); r != 0) return r;
    }
    return 0;
}

// ---- Binding ---------------------------------------------------------------------------------------

int32_t ComporPuertaSector::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(TIPO_COMPOR_PUERTA_SECTOR, &hoja);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_PUERTA_SECTOR);
    PonFlagsSectorMundo(dueno->GetPoligono(), SECTOR_PUERTA);
    hoja.dueno = dueno;
    return 0;
}

void ComporPuertaSector::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_PUERTA_SECTOR);
        QuitaFlagsSectorMundo(dueno->GetPoligono(), SECTOR_CON_PUERTA);
    }
    hoja.dueno = nullptr;
    Compor::QuitaDueno();
}

void ComporPuertaSector::PublicaTipo()
{
    if (dueno == nullptr) return;
    if (PoligonoMapa* p = dueno->GetPoligono(); p != nullptr && (estado == ABIERTA || estado == CERRADA))
        p->SetAlturaPlana(estado == ABIERTA ? alturaAbierta : alturaCerrada);
    dueno->SetTipoCompor(TIPO_COMPOR_PUERTA_SECTOR, &hoja);
    hoja.dueno = dueno;
    if (volumenes[0] == nullptr) CreaVolumenes();
    if (dueno->GetNombre() != nullptr) aleatorio.Siembra(dueno->GetNombre());
}

// ---- Entering the world ----------------------------------------------------------------------------

void ComporPuertaSector::PostActualiza()
{
    if (dueno == nullptr) return;
    const int32_t flags = GetFlagsPuertaMundo(dueno->GetNombre());
    hoja.candada = (flags & PUERTA_CANDADA) ? 1 : 0;
    hoja.electrificable = (flags & PUERTA_ELECTRIFICABLE) ? 1 : 0;
    hoja.electrificada = (flags & PUERTA_ELECTRIFICADA) ? 1 : 0;
    // "ABIERTA" alone never opens the door: the mission's table decides.
    empiezaAbierta = (flags & PUERTA_EMPIEZA_ABIERTA) ? 1 : 0;
    if (const PoligonoMapa* p = dueno->GetPoligono()) {
        const Vector3D& en = dueno->GetPosicion();
        alturaAbierta = alturaInicial = p->GetAlturaEn(en.x, en.y);
        alturaCerrada = AlturaVecinos(*p, en);
    }
    const float dx = base[1].x - base[0].x, dy = base[1].y - base[0].y;
    largo = std::sqrt(dx * dx + dy * dy);
    if (doble) largo /= 2.0f;
    angulosCerrada[0] = AnguloHacia(base[0], base[1]);
    angulosCerrada[1] = AnguloHacia(base[1], base[0]);
    angulosHoja[0] = angulosCerrada[0];
    angulosHoja[1] = angulosCerrada[1];
    CreaHojas();
    hoja.anguloApertura = 0;
    hoja.bisagra = base[0];
    hoja.centro = {(base[0].x + base[1].x) / 2.0f, (base[0].y + base[1].y) / 2.0f, (base[0].z + base[1].z) / 2.0f};
    CalculaAccesos();
    CreaVolumenes();
    if (empiezaAbierta) {
        CambiaEstado(ABIERTA);
        angulosHoja[0] += ANGULO_90;
        angulosHoja[1] -= ANGULO_90;
        ColocaHojas();
        hoja.anguloApertura = ANGULO_90;
        hoja.estado = ABIERTA;
    } else {
        CambiaEstado(CERRADA);
        CierraSector();
        QuitaFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_TRANSITABLE);
    }
    VisibleEnVistas(1);
    if (dueno->GetNombre() != nullptr) aleatorio.Siembra(dueno->GetNombre());
}

void ComporPuertaSector::CalculaAccesos()
{
    const Vector3D& m = hoja.centro;
    const float dx = base[0].x - base[1].x, dy = base[0].y - base[1].y;
    const float l = std::sqrt(dx * dx + dy * dy);
    const float nx = l > 0.0f ? -dy / l : 0.0f, ny = l > 0.0f ? dx / l : 0.0f;
    PoligonoMapa* desde = dueno->GetPoligono();
    const GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
    const auto punto = [&](float d) {
        const Vector3D p{m.x + d * nx, m.y + d * ny, m.z};
        PosicionObjetivo r{p, desde};
        if (PoligonoMapa* llega = g != nullptr ? g->GetPoligonoDestino(m, p, desde) : nullptr) {
            r.poligono = llega;
            r.posicion.z = llega->GetAlturaEn(p.x, p.y);
        }
        return r;
    };
    hoja.accesoDelante = punto(DISTANCIA_ACCESO);
    hoja.accesoDetras = punto(-DISTANCIA_ACCESO);
    hoja.accesoCerca = punto(DISTANCIA_CERCA);
}

void ComporPuertaSector::CreaHojas()
{
    for (auto& h : hojas) h.reset();
    if (fichero[0] == '\0') return;
    for (int32_t i = 0; i < NumHojas(); ++i) {
        std::unique_ptr<InstanciaGrafica> h(new (std::nothrow) InstanciaGrafica);
        // A leaf that cannot be made is left out of drawing; the door still works.
        if (h == nullptr || h->Crea(dueno->GetEscenario(), fichero, nullptr, MODO_HOJA, CAPA_HOJA) != 0) continue;
        // Its outline, from its sill end along the leaf.
        const Punto2D contorno[4] = {
            {0.0f, -grosor / 2.0f}, {largo, -grosor / 2.0f}, {largo, grosor / 2.0f}, {0.0f, grosor / 2.0f}};
        h->SetFrames(1, contorno, alto);
        hojas[i] = std::move(h);
    }
    ColocaHojas();
}

void ComporPuertaSector::ColocaHojas()
{
    for (int32_t i = 0; i < 2; ++i) {
        if (hojas[i] != nullptr && hojas[i]->IsCreado()) {
            hojas[i]->SetPosicion(base[i]);
            hojas[i]->SetAngulo(angulosHoja[i]);
        }
        if (volumenes[i] != nullptr) {
            volumenes[i]->posicion = base[i];
            volumenes[i]->angulo = static_cast<int32_t>(angulosHoja[i]);
        }
    }
}

void ComporPuertaSector::VisibleEnVistas(uint8_t v)
{
    for (auto& h : hojas)
        if (h != nullptr && h->IsCreado()) h->SetVisibleEnVistas(v);
}

void ComporPuertaSector::CreaVolumenes()
{
    if (dueno == nullptr) return;
    QuitaVolumenes();
    const Punto2D esquinas[4] = {
        {0.0f, LADO_VOLUMEN}, {largo, LADO_VOLUMEN}, {largo, -LADO_VOLUMEN}, {0.0f, -LADO_VOLUMEN}};
    for (int32_t i = 0; i < NumHojas(); ++i) {
        std::unique_ptr<VolumenEspecial> v(new (std::nothrow) VolumenEspecial);
        std::unique_ptr<VolumenColision> volumen(new (std::nothrow) VolumenColision);
        if (v == nullptr || volumen == nullptr || volumen->SetPoligono(alto, 4, esquinas) != 0) return;
        v->volumen = std::move(volumen);
        v->flags = FLAGS_VOLUMEN_HOJA;
        PoligonoMapa* desde = dueno->GetPoligono();
        const GeometriaEscenario* g = desde != nullptr ? desde->geometria : nullptr;
        v->poligonos[0] = g != nullptr ? g->GetPoligonoDestino(dueno->GetPosicion(), base[i], desde) : desde;
        volumenes[i] = std::move(v);
        AnadeVolumenEspecialMundo(volumenes[i].get());
    }
    hoja.volumenAcceso = volumenes[doble ? 1 : 0].get();
    ColocaHojas();
}

void ComporPuertaSector::QuitaVolumenes()
{
    hoja.volumenAcceso = nullptr;
    for (auto& v : volumenes) {
        if (v == nullptr) continue;
        QuitaVolumenEspecialMundo(v.get());
        v.reset();
    }
}

// ---- The sector ------------------------------------------------------------------------------------

void ComporPuertaSector::AbreSector()
{
    PoligonoMapa* p = dueno != nullptr ? dueno->GetPoligono() : nullptr;
    if (p == nullptr) return;
    p->SetAlturaPlana(alturaAbierta);
    QuitaFlagsSectorMundo(p, SECTOR_CERRADO | (cambiaOclusor ? POLIGONO_OCLUSOR : 0));
    PonFlagsSectorMundo(p, POLIGONO_TRANSITABLE);
    NotificaSectorMundo(p);
}

void ComporPuertaSector::CierraSector()
{
    PoligonoMapa* p = dueno != nullptr ? dueno->GetPoligono() : nullptr;
    if (p == nullptr) return;
    p->SetAlturaPlana(alturaCerrada);
    PonFlagsSectorMundo(p, SECTOR_CERRADO | (cambiaOclusor ? POLIGONO_OCLUSOR : 0));
}

// ---- States ----------------------------------------------------------------------------------------

void ComporPuertaSector::EntraEnEjec() const
{
    if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporPuertaSector::SaleDeEjec() const
{
    // Sparks keep the door ticking until they die out.
    if (dueno != nullptr && chispas.empty()) QuitaBichoListasMundo(dueno, LISTA_EJEC);
}

void ComporPuertaSector::Suena(const char* codigo, float volumen) const
{
    if (dueno == nullptr) return;
    ReproduceSonidoNombrado(EmpaquetaCodigo(codigo), dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(),
                            volumen);
}

void ComporPuertaSector::CambiaEstado(int32_t nuevo)
{
    switch (nuevo) {
    case ABRIENDO:
        if (estado == ABRIENDO) return;
        EntraEnEjec();
        Suena(SONIDO_ABRE, VOLUMEN_3D);
        contador = estado == CERRANDO ? ticksGiro - contador : 0;
        VisibleEnVistas(0);
        break;
    case CERRANDO:
        if (estado == CERRANDO) return;
        EntraEnEjec();
        Suena(SONIDO_CIERRA, VOLUMEN_3D);
        contador = estado == ABRIENDO ? ticksGiro - contador : 0;
        CierraSector();
        hoja.abierta = 0;
        VisibleEnVistas(0);
        break;
    case ABIERTA:
        AbreSector();
        hoja.abierta = 1;
        VisibleEnVistas(1);
        break;
    case CERRADA:
        hoja.abierta = 0;
        VisibleEnVistas(1);
        break;
    case FORZADA:
        hoja.bloqueada = hoja.forzable = 0;
        contador = 0;
        ticksGiro -= TICKS_MENOS_FORZADA;
        VisibleEnVistas(0);
        EntraEnEjec();
        break;
    default: return;
    }
    estado = nuevo;
    if (nuevo != FORZADA) hoja.estado = nuevo;
    if (nuevo == ABIERTA || nuevo == CERRADA) SaleDeEjec();
}

void ComporPuertaSector::GiraHojas(uint32_t paso)
{
    angulosHoja[0] += paso;
    angulosHoja[1] -= paso;
    ColocaHojas();
}

void ComporPuertaSector::Actualiza()
{
    switch (estado) {
    case ABRIENDO:
        if (contador < ticksGiro) {
            GiraHojas(PASO_HOJA);
            ++contador;
        }
        if (contador >= ticksGiro) CambiaEstado(ABIERTA);
        break;
    case CERRANDO:
        if (contador < ticksGiro) {
            GiraHojas(-PASO_HOJA);
            ++contador;
        }
        if (contador >= ticksGiro) {
            Suena(SONIDO_GOLPE,
                  dueno != nullptr && IsEscenario2DMundo(dueno->GetEscenario()) ? VOLUMEN_2D : VOLUMEN_3D);
            CambiaEstado(CERRADA);
        }
        break;
    case FORZADA:
        GiraHojas(PASO_HOJA);
        if (++contador >= TICKS_FORZADO) CambiaEstado(CERRADA);
        break;
    default: break;
    }
    if (!chispas.empty()) ActualizaChispas();
    hoja.anguloApertura = angulosHoja[0] - angulosCerrada[0];
    for (auto& h : hojas)
        if (h != nullptr && h->IsCreado()) h->Actualiza();
}

// ---- Shocks and sparks -----------------------------------------------------------------------------

bool ComporPuertaSector::Electrocuta(Bicho* personaje)
{
    if (personaje == nullptr || !hoja.electrificable || !hoja.electrificada) return false;
    DescImpacto descriptor;
    descriptor.Inicializa(IMPACTO_DESCARGA);
    ImpactoBicho impacto;
    impacto.fuente = dueno;
    impacto.descriptor = &descriptor;
    if (dueno != nullptr) {
        impacto.x = dueno->GetPosicion().x;
        impacto.y = dueno->GetPosicion().y;
        impacto.z = dueno->GetPosicion().z;
        impacto.poligono = dueno->GetPoligono();
    }
    personaje->RecibeEvento(EVENTO_IMPACTO, &impacto);
    ++descargas;
    if (chispas.empty()) CreaChispas(*personaje);
    return true;
}

void ComporPuertaSector::CreaChispas(const Bicho& personaje)
{
    const auto azar = [this] { return static_cast<float>(aleatorio.Siguiente()) / GeneradorAleatorio::MAXIMO; };
    Vector3D medio = personaje.GetPosicion();
    if (dueno != nullptr) {
        const Vector3D& o = dueno->GetPosicion();
        medio = {(o.x + medio.x) / 2.0f, (o.y + medio.y) / 2.0f, (o.z + medio.z) / 2.0f};
    }
    emisor.reset(new (std::nothrow) EmisorEfectos);
    // Without a view the set is not made; the sparks still run their time out.
    if (emisor != nullptr && emisor->Crea(personaje.GetEscenario(), medio, personaje.GetAngulo(), NUM_CHISPAS,
                                          RADIO_CHISPAS, ALTURA_CHISPAS, true) != 0)
        emisor.reset();
    for (int32_t i = 0; i < NUM_CHISPAS; ++i) {
        const Vector3D p{medio.x + azar() * 6.0f - 3.0f, medio.y + azar() * 6.0f - 3.0f,
                         medio.z + 20.0f + azar() * 20.0f};
        const float dx = p.x - medio.x, dy = p.y - medio.y, dz = p.z - medio.z;
        const float l = std::sqrt(dx * dx + dy * dy + dz * dz);
        const float v = 5.0f + azar() * 5.0f;
        const Vector3D dir = l > 0.0f ? Vector3D{dx / l * v, dy / l * v, dz / l * v} : Vector3D{0.0f, 0.0f, v};
        const int32_t ultimo = 3 + aleatorio.Siguiente() % 5;
        if (emisor != nullptr) {
            emisor->SetEmisor(i, TIPO_CHISPA, p, dir, 0, ultimo);
            emisor->SetFlagEmisor(i, true);
            emisor->EnciendeEmisor(i);
        }
        chispas.push_back({i, i, 0});
    }
    EntraEnEjec();
}

void ComporPuertaSector::ActualizaChispas()
{
    bool vivas = false;
    for (Chispa& c : chispas) {
        if (c.ticks > 0) --c.ticks;
        if (c.ticks == 0 && !c.parada) {
            c.parada = 1;
            if (emisor != nullptr) emisor->ApagaEmisor(c.emisor);
        }
        if (!c.parada) vivas = true;
    }
    if (emisor != nullptr) emisor->Actualiza();
    // A set whose emitters could make no particles (no view to draw them) never reports it has
    // finished: once every spark stopped and none shows anything, they are over.
    bool terminadas = !vivas;
    if (emisor != nullptr && !emisor->IsTerminado()) {
        for (int32_t i = 0; terminadas && i < NUM_CHISPAS; ++i)
            if (const EmisorEfecto* e = emisor->GetEmisor(i); e != nullptr && e->parte != nullptr) terminadas = false;
    }
    if (!terminadas) return;
    QuitaChispas();
    if (estado == ABIERTA || estado == CERRADA) SaleDeEjec();
}

void ComporPuertaSector::QuitaChispas()
{
    chispas.clear();
    emisor.reset();
}

// ---- Events ----------------------------------------------------------------------------------------

void ComporPuertaSector::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_FORZADA: CambiaEstado(FORZADA); break;
    case EVENTO_ABRE:
        if (Electrocuta(static_cast<Bicho*>(parametro))) break;
        // Already open or opening: the leaves stay at their stops.
        if (estado != ABIERTA && estado != ABRIENDO) CambiaEstado(ABRIENDO);
        break;
    case EVENTO_CIERRA:
        if (Electrocuta(static_cast<Bicho*>(parametro))) break;
        if (estado != CERRADA && estado != CERRANDO && estado != FORZADA) CambiaEstado(CERRANDO);
        break;
    case EVENTO_RETENIDA:
        hoja.retenida = 1;
        if (estado == ABIERTA) CambiaEstado(CERRANDO);
        break;
    case EVENTO_SOLTADA: hoja.retenida = 0; break;
    case EVENTO_CANDADO_CORTADO: hoja.candada = 0; break;
    case EVENTO_SIN_CORRIENTE:
        if (hoja.electrificable && hoja.electrificada) hoja.electrificada = 0;
        break;
    case EVENTO_CON_CORRIENTE:
        if (hoja.electrificable && !hoja.electrificada) hoja.electrificada = 1;
        break;
    default: break;
    }
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t ComporPuertaSector::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    HojaPuertaSector& h = hoja;
    if (GrabaCargaValores(d, f, &h.abierta, &h.bloqueada, &h.forzable, &h.retenida, &h.electrificable, &h.electrificada,
                          &h.candada, &h.estado, &h.tipoPuerta) != 0 ||
        CampoPosicion(d, h.accesoDelante, f) != 0 || CampoPosicion(d, h.accesoDetras, f) != 0 ||
        CampoVector(d, h.bisagra, f) != 0 || CampoVector(d, h.centro, f) != 0 ||
        CampoPosicion(d, h.accesoCerca, f) != 0 || CampoPosicion(d, h.accesoCalculado, f) != 0 ||
        GrabaCargaValores(d, f, &h.anguloApertura) != 0)
        return 1;
    if (d == CARGA && (h.estado < ABRIENDO || h.estado > CERRADA || h.tipoPuerta < 0 ||
                       h.tipoPuerta >= static_cast<int32_t>(std::size(kTiposPuerta))))
        return 1;
    if (GrabaCargaValores(d, f, &estado, &empiezaAbierta) != 0 || GrabaCargaBytes(f, d, fichero, sizeof fichero) != 0 ||
        GrabaCargaValores(d, f, &alto, &largo, &grosor, &ticksGiro) != 0 || CampoVector(d, base[0], f) != 0 ||
        CampoVector(d, base[1], f) != 0 ||
        GrabaCargaValores(d, f, &contador, &angulosCerrada[0], &angulosCerrada[1], &angulosHoja[0], &angulosHoja[1],
                          &cambiaOclusor, &alturaAbierta, &alturaCerrada, &alturaInicial, &doble) != 0)
        return 1;
    if (d == CARGA && (estado < ABRIENDO || estado > FORZADA || std::memchr(fichero, 0, sizeof fichero) == nullptr ||
                       ticksGiro < 0 || ticksGiro > TICKS_GIRO || contador < 0 || contador > TICKS_GIRO))
        return 1;
    if (fichero[0] != '\0') {
        for (int32_t i = 0; i < NumHojas(); ++i) {
            if (d == CARGA) {
                hojas[i].reset(new (std::nothrow) InstanciaGrafica);
                if (hojas[i] == nullptr) return 1;
            }
            InstanciaGrafica vacia;
            InstanciaGrafica& g = hojas[i] != nullptr ? *hojas[i] : vacia;
            if (g.GrabaCargaCampos(d, f) != 0 || g.Serializa(d, f) != 0) return 1;
        }
    }
    return 0;
}
