// What a wound or a death looks and sounds like: the state animations, the voices, the burning
// flight, the death spin, the dead body and the worn uniform.
#include <cmath>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"

namespace {

struct GrupoSonido {
    int32_t cuenta;
    int32_t siguiente;
    const char* codigos[6];
};
GrupoSonido g_grupos[5] = {
    {6, 0, {"BUJ1", "BUJ2", "BUJ3", "BUJ4", "BUJ5", "BUJ6"}},
    {4, 0, {"MPL1", "MPL2", "MPL3", "MPL4", nullptr, nullptr}},
    {3, 0, {"MPJ1", "MPJ2", "MPJ3", nullptr, nullptr, nullptr}},
    {2, 0, {"AL11", "AL14", nullptr, nullptr, nullptr, nullptr}},
    {2, 0, {"JP11", "JP14", nullptr, nullptr, nullptr, nullptr}},
};

constexpr int32_t PORCENTAJES_UNIFORME[NUM_PLANTILLAS_IMPACTO] = {
    90, 75, 75, 100, 80, 50, 50, 5, 5, 100, 100, 100, 100, 5, 25, 100, 75, 100, 25, 25, 100, 100, 75, 75, 100,
};

constexpr uint32_t Grados(double g) { return uint32_t(g * 4294967296.0 / 360.0); }
constexpr uint32_t GIROS_HUIDA[11] = {Grados(180), Grados(150), Grados(210), Grados(120), Grados(240), Grados(90),
                                      Grados(270), Grados(60),  Grados(300), Grados(30),  Grados(330)};
constexpr uint32_t GIROS_MUERTE[7] = {0, Grados(15), Grados(30), Grados(45), Grados(60), Grados(75), Grados(90)};
constexpr double RADIANES_POR_UNIDAD = 3.14159265358979323846 / 2147483648.0;

constexpr int32_t VOZ_ALEMANA = 1;
constexpr int32_t VOZ_JAPONESA = 2;
constexpr int32_t TERRENO_HIELO = 4;
constexpr uint32_t ENTIDAD_DESNUDO = 0x20000;

// The floor walk of a collision class from the bicho's place toward a point: whether it is free all
// the way, with the point and polygon reached. Without a floor scene it does not move.
bool MueveCuerpoHasta(const Bicho* bicho, const Vector3D& destino, int32_t clase, Vector3D& llegada,
                      PoligonoMapa*& poligono)
{
    const GeometriaEscenario* g = bicho->GetPoligono() != nullptr ? bicho->GetPoligono()->geometria : nullptr;
    if (g == nullptr) return false;
    // A free walk names only the polygon reached: the point is the destination itself.
    if (!g->MueveHastaConVolumen(bicho->GetPosicion(), destino, bicho->GetPoligono(), clase, &poligono, &llegada, 0,
                                 nullptr))
        return false;
    llegada = destino;
    return true;
}

// A voice or scream at a place of the world, volume 0.75; a missing code plays nothing.
void Suena(const char* codigo, const Vector3D& posicion, PoligonoMapa* poligono)
{
    if (codigo == nullptr) return;
    const int32_t escenario = GetEscenarioDePoligonoMundoEnCurso(poligono);
    ReproduceSonidoNombrado(CodigoCuatroLetras(codigo), posicion, escenario, nullptr, 0.75f);
}

int32_t PorSujecion(int32_t sujecion)
{
    switch (sujecion) {
    case 0: return ANIM_MUERTO;
    case 1: return ANIM_ATADO_MORIR;
    case 2: return ANIM_ATONTADO_MORIR;
    default: return -1;
    }
}

}  // namespace

void ReiniciaGruposSonidoMuerte()
{
    for (GrupoSonido& g : g_grupos) g.siguiente = 0;
}

const char* GetSonidoGrupo(int32_t grupo)
{
    if (grupo < 0 || grupo >= 5) return nullptr;
    GrupoSonido& g = g_grupos[grupo];
    const char* codigo = g.codigos[g.siguiente];
    if (++g.siguiente >= g.cuenta) g.siguiente = 0;
    return codigo;
}

int32_t GetPorcentajeUniforme(int32_t codigo)
{
    return codigo >= 0 && codigo < NUM_PLANTILLAS_IMPACTO ? PORCENTAJES_UNIFORME[codigo] : 0;
}

void GestorMuerte::EligeAnimacion()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    const int32_t k = tipoMuerte;
    if (estado == SALUD_HERIDO || estado == SALUD_MURIENDO) {
        const bool herido = estado == SALUD_HERIDO;
        int32_t a = -1;
        switch (k) {
        case 0: a = herido ? s.GetAnimacionHerido(dueno) : s.GetAnimacionMorir(dueno); break;
        case 1: a = herido ? -1 : ANIM_MORIR_CUCHILLO_CUELLO; break;
        case 2: a = herido ? ANIM_FACHADA_HERIDO : ANIM_FACHADA_CAERSE_HERIDO_T3; break;
        case 3: a = herido ? ANIM_HERIDO_EN_POSTE : ANIM_POSTE_CAERSE_HERIDO_T3; break;
        case 4: a = herido ? ANIM_HERIDO_EN_ESCALA : ANIM_ESCALA_CAERSE_HERIDO_T3; break;
        case 5:
        case 6:
        case 7:
        case 8: a = herido ? ANIM_HERIDO : PorSujecion(sujecion); break;
        case 10: a = herido ? ANIM_NADAR_HERIDO : ANIM_MORIR_NADANDO; break;
        case 11:
        case 17: a = herido ? ANIM_BUCEANDO_HERIDO : ANIM_MORIR_BUCEANDO; break;
        case 13: a = herido ? -1 : PorSujecion(sujecion); break;
        case 18: a = herido ? ANIM_ATONTADO_HERIDO : ANIM_ATONTADO_MORIR; break;
        case 19: a = herido ? ANIM_ATADO_HERIDO : ANIM_ATADO_MORIR; break;
        case 20: a = herido ? -1 : ANIM_MORIR_CONGELADO; break;
        case 21: a = herido ? -1 : ANIM_CAER_MUERTO_PARACAIDAS; break;
        case 22: a = herido ? ANIM_ELECTROCUTADO_HERIDO : s.GetAnimacionMorir(dueno); break;
        case 23: a = herido ? -1 : ANIM_MORIR_BUCEANDO; break;
        default: break;
        }
        animacion = a;
        return;
    }
    if (estado != SALUD_MUERTO) return;
    switch (k) {
    case 0:
    case 22: animacion = s.GetAnimacionQuieta(dueno, animacion); break;
    case 1: animacion = ANIM_MORIR_CUCHILLO_CUELLO_QUIETO; break;
    case 2: animacion = ANIM_FACHADA_MUERTO_QUIETO; break;
    case 3: animacion = ANIM_POSTE_MUERTO_QUIETO; break;
    case 4: animacion = ANIM_ESCALA_MUERTO_QUIETO; break;
    case 5:
    case 6:
    case 7:
    case 8: animacion = ANIM_MUERTO_QUIETO; break;
    case 9: {
        Bicho* apoyo =
            dueno->GetPoligono() == nullptr && dueno->GetVehiculo() != nullptr ? dueno->GetVehiculo() : dueno;
        animacion = TerrenoSuelo(apoyo) == TERRENO_AGUA ? ANIM_MORIR_NADANDO_QUIETO : ANIM_MUERTO_QUIETO;
        break;
    }
    case 10: animacion = ANIM_MORIR_NADANDO_QUIETO; break;
    case 11:
    case 17:
    case 23: animacion = ANIM_MORIR_BUCEANDO_QUIETO; break;
    case 13:
        if (sujecion == 0) {
            animacion = s.GetAnimacionQuieta(dueno, animacion);
        } else if (sujecion == 1) {
            animacion = ANIM_ATADO_MORIR_QUIETO;
        } else if (sujecion == 2) {
            animacion = ANIM_ATONTADO_MORIR_QUIETO;
        }
        break;
    case 18: animacion = ANIM_ATONTADO_MORIR_QUIETO; break;
    case 19: animacion = ANIM_ATADO_MORIR_QUIETO; break;
    case 20: animacion = ANIM_MORIR_CONGELADO_QUIETO; break;
    case 21: animacion = ANIM_CAER_MUERTO_PARACAIDAS_QUIETO; break;
    default: break;
    }
}

void GestorMuerte::PonAnimacionReposo(int32_t valor, bool activa)
{
    if (dueno == nullptr) return;
    dueno->SetAnimacionReposo(valor, activa);
    if (Dummy* d = dueno->GetDummy()) d->SetAnimacionReposo(valor, activa);
}

void GestorMuerte::PonAnimacionEstado()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    EligeAnimacion();
    if (animacion >= 0) {
        ticksAnimacion = dueno->GetFramesAnimacion(animacion);
        if (estado == SALUD_HERIDO) {
            if (dueno->GetMotor() != nullptr && s.MotorAdmiteAnimacionHerido(dueno))
                PonAnimacionReposo(animacion, true);
        } else if (estado == SALUD_MURIENDO || estado == SALUD_MUERTO) {
            if (estado == SALUD_MURIENDO) PonAnimacionReposo(-1, false);
            if (estado == SALUD_MUERTO || tipoMuerte < 2 || tipoMuerte > 4) {
                dueno->PonAnimacion(animacion, -1.0f, 1.0f);
                if (dueno->GetDummy() != nullptr) dueno->GetDummy()->PonAnimacionAvance(-1.0f, 1.0f);
            }
        }
    } else {
        ticksAnimacion = 0;
    }
    if (estado == SALUD_MUERTO) VisteCadaver();
}

void GestorMuerte::VisteCadaver()
{
    const int32_t identidad = GetIdentidadBicho(dueno);
    if (quiereCadaveres == 0 && (identidad == 0 || identidad == 11)) {
        const char* saco = "SACO.ANI";
        if (tipoMuerte == 13) {
            saco = "SACOQUEMADO.ANI";
        } else if (dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_DESNUDO)) {
            saco = "SACODESNUDO.ANI";
        }
        dueno->CambiaJuegoAnimaciones(saco);
    }
    dueno->SetSinResaltadoEnEscena(1);
}

const char* GestorMuerte::GetSonidoHerida() const
{
    const int32_t voz = GetServiciosMuerte().GetVoz(dueno);
    return voz == VOZ_ALEMANA ? "AL14" : voz == VOZ_JAPONESA ? "JP14" : "HERI";
}

const char* GestorMuerte::GetSonidoMuerte() const
{
    const int32_t voz = GetServiciosMuerte().GetVoz(dueno);
    const char* codigo = voz == VOZ_ALEMANA ? GetSonidoGrupo(3) : voz == VOZ_JAPONESA ? GetSonidoGrupo(4) : "MUE1";
    if (tipoMuerte == 1 || (tipoMuerte >= 13 && tipoMuerte <= 16)) return nullptr;
    if (tipoMuerte == 11 || tipoMuerte == 23) return GetSonidoGrupo(0);
    return codigo;
}

void GestorMuerte::EmiteVoces(int32_t muriendo)
{
    ServiciosMuerte& s = GetServiciosMuerte();
    if (tipoMuerte == 9 || tipoMuerte == 10) return;
    Bicho* lugar = dueno->GetVehiculo() != nullptr ? dueno->GetVehiculo() : dueno;
    const Vector3D posicion = lugar->GetPosicion();
    PoligonoMapa* poligono = lugar->GetPoligono();
    const bool cantaSonido = dueno->GetTipoCompor() == 8 || dueno->GetTipoCompor() == 30;
    const auto suena = [&](const char* codigo) { Suena(codigo, posicion, poligono); };
    const int32_t bando = dueno->GetBandoActual();
    if (TerrenoSuelo(lugar) == TERRENO_HIELO) {
        if (muriendo == 0) return;
        if (bando == BANDO_ALIADO) s.LanzaRespuestaVoz(dueno, 7);
        if (bando == BANDO_ALEMAN && cantaSonido) suena(GetSonidoMuerte());
        return;
    }
    if (muriendo != 0) {
        const bool sinRuido = dueno->GetTipoCompor() == 74 || dueno->GetTipoCompor() == 75 ||
                              dueno->IsEstado(PALABRA_CRIATURA, 0x400000) || s.TieneFlag(dueno, 26);
        if (!sinRuido) EmiteRuido(CodigoCuatroLetras("CACU"), posicion, poligono, dueno);
        if (bando == BANDO_ALIADO) s.LanzaRespuestaVoz(dueno, 6);
        if (bando == BANDO_ALEMAN && cantaSonido) suena(GetSonidoMuerte());
        if (bando == BANDO_NEUTRAL && dueno->GetTipoCompor() == 28) suena(GetSonidoGrupo(3));
        return;
    }
    if (bando == BANDO_ALIADO) s.LanzaRespuestaVoz(dueno, 5);
    if (bando == BANDO_ALEMAN && cantaSonido) suena(GetSonidoHerida());
    if (bando == BANDO_NEUTRAL && dueno->GetTipoCompor() == 28) suena(GetSonidoGrupo(3));
}

void GestorMuerte::EmiteGritoQuemado()
{
    const char* codigo = GetSonidoGrupo(GetServiciosMuerte().GetVoz(dueno) == VOZ_JAPONESA ? 2 : 1);
    Suena(codigo, dueno->GetPosicion(), dueno->GetPoligono());
}

bool GestorMuerte::BuscaPuntoHuida(Vector3D& punto, PoligonoMapa*& poligono)
{
    const PosicionRecordada& m = dueno->GetPosicionMemoria();
    double dx = double(m.posicion.x) - dueno->GetPosicion().x;
    double dy = double(m.posicion.y) - dueno->GetPosicion().y;
    double dz = double(m.posicion.z) - dueno->GetPosicion().z;
    const double largo = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (largo > 0.0) {
        dx = dx / largo * 150.0;
        dy = dy / largo * 150.0;
        dz = dz / largo * 150.0;
    }
    const int32_t clase = dueno->GetBandoDefinido() == BANDO_ALIADO ? 0 : 7;
    bool hayMejor = false;
    double mejorDistancia = -1.0;
    for (uint32_t giro : GIROS_HUIDA) {
        const double a = double(giro) * RADIANES_POR_UNIDAD;
        const Vector3D candidato{float(dueno->GetPosicion().x + dx * std::cos(a) - dy * std::sin(a)),
                                 float(dueno->GetPosicion().y + dx * std::sin(a) + dy * std::cos(a)),
                                 float(dueno->GetPosicion().z + dz)};
        Vector3D llegada = dueno->GetPosicion();
        PoligonoMapa* alcanzado = dueno->GetPoligono();
        const bool libre = MueveCuerpoHasta(dueno, candidato, clase, llegada, alcanzado);
        if (libre) {
            punto = llegada;
            poligono = alcanzado;
            return true;
        }
        const double ex = double(llegada.x) - dueno->GetPosicion().x;
        const double ey = double(llegada.y) - dueno->GetPosicion().y;
        const double ez = double(llegada.z) - dueno->GetPosicion().z;
        const double d = ex * ex + ey * ey + ez * ez;
        if (d > mejorDistancia) {
            mejorDistancia = d;
            punto = llegada;
            poligono = alcanzado;
            hayMejor = true;
        }
    }
    return hayMejor;
}

void GestorMuerte::IniciaGiroMuerte()
{
    ticksGiro = tipoMuerte == 0 && animacion >= 0 ? dueno->GetFrameEventoAnimacion(animacion, "FIN_GIRO_MUERTE") : -1;
    if (tipoMuerte != 0) ticksGiro = -1;
    if (ticksGiro <= 0) return;
    const uint32_t r = TickMision();
    pasoGiro = GIROS_MUERTE[r % 7] / uint32_t(ticksGiro);
    if ((r & 1) != 0) pasoGiro = 0u - pasoGiro;
}

void GestorMuerte::DesplazaCuerpo()
{
    if (animacion >= 0) {
        // The displacement vector holds the angle offset (a binary angle), the distance and the height.
        Vector3D desplazamiento;
        dueno->GetDesplazamientoAnimacion(animacion, desplazamiento);
        const uint32_t desvio = uint32_t(int64_t(desplazamiento.x));
        const double t = double(uint32_t(dueno->GetAngulo() + desvio)) * RADIANES_POR_UNIDAD;
        const Vector3D destino{float(dueno->GetPosicion().x + std::cos(t) * desplazamiento.y),
                               float(dueno->GetPosicion().y + std::sin(t) * desplazamiento.y),
                               dueno->GetPosicion().z + desplazamiento.z};
        if (dueno->GetPoligono() != nullptr) {
            Vector3D llegada = dueno->GetPosicion();
            PoligonoMapa* alcanzado = nullptr;
            if (MueveCuerpoHasta(dueno, destino, 5, llegada, alcanzado) &&
                IsPoligonoValidoParaBicho(alcanzado, dueno, 0, 0)) {
                const int32_t escena = GetIndiceEscenarioPoligono(alcanzado);
                dueno->Desplaza(destino, dueno->GetAngulo(), escena >= 0 ? escena : dueno->GetEscenario(), alcanzado,
                                0);
            } else {
                animacion = -1;
            }
        }
    }
    PonAnimacionEstado();
    desplazaCuerpo = 0;
}

void GestorMuerte::CancelaAnimacionPrincipal()
{
    dueno->QuitaAnimacion();
    if (dueno->GetDummy() != nullptr) dueno->GetDummy()->PonAnimacion(0);
}

void GestorMuerte::PonLlamas(bool encendidas)
{
    if (encendidas) dueno->CambiaJuegoAnimaciones("QUEMADO.ANI");
    if (dueno->GetAnimador() != nullptr) dueno->GetAnimador()->SetCuerpoEnLlamas(encendidas);
    if (dueno->GetDummy() != nullptr && dueno->GetDummy()->animador != nullptr)
        dueno->GetDummy()->animador->SetCuerpoEnLlamas(encendidas);
}

void GestorMuerte::TickMuerto()
{
    bool ardiendo = false;
    if (tipoMuerte == 13) {
        ardiendo = ticksQuemado != 0;
        if (ticksQuemado > 0) --ticksQuemado;
    }
    if (!ardiendo) {
        if (camaraACuerpo != 0 && TerrenoSuelo(dueno) == TERRENO_HIELO) {
            const float objetivo[3] = {dueno->GetPosicion().x, dueno->GetPosicion().y, dueno->GetPosicion().z};
            CamaraVaABicho(dueno, objetivo);
            camaraACuerpo = 0;
        }
        if (desplazaCuerpo != 0 && dueno->GetPortador() == nullptr) DesplazaCuerpo();
        PonLlamas(false);
        ticksQuemado = -1;
    }
    const bool fin = ticksCadaver == 0;
    if (ticksCadaver >= 0) --ticksCadaver;
    if (!fin) return;
    if (dueno->GetBandoActual() == BANDO_ALIADO || dueno->GetBandoActual() == BANDO_ALEMAN ||
        dueno->GetTipoCompor() == 28) {
        dueno->SetEstado(PALABRA_CRIATURA, 0x4 | 0x200000);
        dueno->SetEstado(PALABRA_CRIATURA_2, 0);
    }
    if ((dueno->GetBitsListas() & LISTA_FLAE) != 0) {
        if (HayMundoEnCurso()) {
            QuitaBichoListasMundo(dueno, LISTA_FLAE);
            AnadeBichoListasMundoEnCurso(dueno, LISTA_FLAS);
        }
    }
    ticksCadaver = -1;
}

void GestorMuerte::RegistraAgresor(const ImpactoBicho& impacto)
{
    ServiciosMuerte& s = GetServiciosMuerte();
    Bicho* agresor = nullptr;
    PosicionRecordada primera;
    PosicionRecordada segunda;
    if (impacto.fuente != nullptr) {
        agresor = impacto.fuente;
        primera.posicion = Vector3D{impacto.x, impacto.y, impacto.z};
        primera.poligono = impacto.poligono;
    } else if (impacto.dummyFuente != nullptr) {
        agresor = impacto.dummyFuente->dueno;
        segunda.posicion = impacto.dummyFuente->posicion;
        segunda.poligono = impacto.dummyFuente->sector;
    }
    if (agresor != nullptr) {
        if (s.IsTumbadoOAgachado(agresor)) {
            dueno->SetPalabraMemoria(1);
        } else if (agresor->GetObjetoPaso(0) != nullptr) {
            dueno->SetPalabraMemoria(2);
            dueno->SetMemoria2(agresor->GetObjetoPaso(0));
        } else if (s.HayAlemanConVisual(agresor)) {
            dueno->SetPalabraMemoria(4);
            dueno->SetMemoria2(nullptr);
        }
    }
    dueno->SetPosicionesMemoria(primera, segunda);
    dueno->SetMemoria1(agresor);
}

void GestorMuerte::DeterioraUniforme()
{
    Bicho* uniforme = dueno->BuscaObjetoDeTipo(OBJ_TRAJE);
    if (uniforme == nullptr || uniforme->GetDatosTipo() == nullptr || dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_DESNUDO))
        return;
    // A suit that does not wear out keeps its -1: scaling it would make it a worn-out one.
    int32_t& piezas = static_cast<DatosTraje*>(uniforme->GetDatosTipo())->desgaste;
    if (piezas < 0) return;
    piezas = int32_t(int64_t(piezas) * GetPorcentajeUniforme(impactoMortal) / 100);
}
