// The options' file form: which key lives in which block, the rules applied while reading, and
// the order in which the keys are written.
#include "data/Configuracion.h"

#include "data/EscritorDatos.h"
#include "data/NodoDatos.h"

#include <algorithm>
#include <cstdint>
#include <string>

void Configuracion::LeeInfored(const NodoDatos& raiz)
{
    NodoDatos* infored = raiz.GetHijo("INFORED");
    if (NodoDatos* v = infored ? infored->GetHijo("VOLCADO") : nullptr) {
        volcado = v->GetBool("VOLCADO", volcado);
        bichosDespiertos = v->GetBool("BICHOS_DESPIERTOS", bichosDespiertos);
        aliadosControlados = v->GetBool("ALIADOS_CONTROLADOS", aliadosControlados);
        resumenBichos = v->GetBool("RESUMEN_BICHOS", resumenBichos);
        todoEnCargaPartida = v->GetBool("TODO_EN_CARGA_PARTIDA", todoEnCargaPartida);
        limitarItemDebug = v->GetBool("LIMITAR_ITEM_DEBUG", limitarItemDebug);
        const std::string actual = limitarAItem;
        v->GetNombre("LIMITAR_A_ITEM", limitarAItem, actual.c_str());
        if (NodoDatos* lista = v->GetHijo("BICHOS_ADICIONALES")) {
            bichosAdicionales.clear();
            for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
                char palabra[32] = {};
                if (NodoDatos* elemento = lista->GetHijoIndice(i)) elemento->ValorNombre(palabra);
                bichosAdicionales.emplace_back(palabra);
            }
        }
    }
    if (NodoDatos* d = infored ? infored->GetHijo("DEBUG") : nullptr) {
        probandoRedEnUnSoloOrdenata = d->GetBool("PROBANDO_RED_EN_UN_SOLO_ORDENATA", probandoRedEnUnSoloOrdenata);
        usarComprobacionCRC = d->GetBool("USAR_COMPROBACION_CRC", usarComprobacionCRC);
        comprobarVersionDatos = d->GetBool("COMPROBAR_VERSION_DATOS", comprobarVersionDatos);
    }
    // A dump asked for in the file turns the network check on for this run only.
    if (volcado) usarComprobacionCRC = true;
    probandoRedEnUnSoloOrdenata = false;
    volcado = false;
}

void Configuracion::LeeListas(const NodoDatos& raiz)
{
    if (NodoDatos* e = raiz.GetHijo("ESCRITORIO_FORMATO_LIBRE"); e && e->GetNumHijos() == 4) {
        hayEscritorioFormatoLibre = true;
        for (int32_t i = 0; i < 4; ++i) escritorioFormatoLibre[i] = e->GetHijoIndice(i)->ValorInt();
    }
    if (NodoDatos* lista = raiz.GetHijo("ROLLINGDEMO")) {
        rollingDemo.clear();
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            NodoDatos* bloque = lista->GetHijoIndice(i);
            if (!bloque) continue;
            EntradaRolling entrada;
            char fichero[260] = {};
            bloque->GetCadena("FILE", fichero, sizeof(fichero), "");
            entrada.fichero = fichero;
            entrada.noDrawTerminal = bloque->GetBool("NODRAWTERMINAL", false);
            entrada.drawCursor = bloque->GetBool("DRAWCURSOR", false);
            rollingDemo.push_back(std::move(entrada));
        }
    }
    if (NodoDatos* lista = raiz.GetHijo("ULTIMAS_POS_POR_MISION")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            NodoDatos* bloque = lista->GetHijoIndice(i);
            if (!bloque) continue;
            PosicionMision p;
            bloque->GetNombre("MIS", p.mision, "");
            if (p.mision[0] == '\0') continue;  // a position without a mission names nothing
            p.linea = bloque->GetInt("LINEA", 0);
            p.tienePosicion = bloque->GetHijo("ESC") && bloque->GetHijo("XYZ") && bloque->GetHijo("CAMARA");
            bloque->GetNombre("ESC", p.escenario, "");
            float xyz[3] = {0.0f, 0.0f, 0.0f};
            bloque->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
            p.x = xyz[0];
            p.y = xyz[1];
            p.z = xyz[2];
            p.camara = bloque->GetInt("CAMARA", 0);
            p.angulo = bloque->GetFloat("ANGULO", 0.0f);
            p.zoom = bloque->GetFloat("ZOOM", 0.0f);
            posicionesMision.push_back(p);
        }
    }
}

void Configuracion::LeeDe(const NodoDatos& raiz)
{
    if (NodoDatos* d = raiz.GetHijo("DRUSK")) {
        efectosAtmosfericos = d->GetBool("EFECTOS_ATMOSFERICOS", efectosAtmosfericos);
        zoomGuai = d->GetBool("ZOOM_GUAI", zoomGuai);
        caras3D = d->GetBool("CARAS3D", caras3D);
        frameadoAdaptativo = d->GetBool("FRAMEADO_ADAPTATIVO", frameadoAdaptativo);
        nivel = d->GetInt("NIVEL", nivel);
        quitaPintadoBichosAdaptativo = d->GetBool("QUITA_PINTADO_BICHOS_ADAPTATIVO", quitaPintadoBichosAdaptativo);
    }
    LeeInfored(raiz);
    if (NodoDatos* s = raiz.GetHijo("SONIDOS")) {
        musicaJuego = s->GetBool("MUSICAJUEGO", musicaJuego);
        qualitySound = s->GetBool("QUALITYSOUND", qualitySound);
        sonidoDesactivado = s->GetBool("SONIDODESACTIVADO", sonidoDesactivado);
        volMusicaJuego = s->GetFloat("VOLMUSICAJUEGO", volMusicaJuego);
        volEfectosJuego = s->GetFloat("VOLEFECTOSJUEGO", volEfectosJuego);
        volGeneral = s->GetFloat("VOLGENERAL", volGeneral);
        volAllied = s->GetFloat("VOLALLIED", volAllied);
        volBriefing = s->GetFloat("VOLBRIEFING", volBriefing);
    }
    yuvDescomprimido = raiz.GetBool("YUVDESCOMPRIMIDO", yuvDescomprimido);
    tooltip = raiz.GetBool("TOOLTIP", tooltip);
    mensajeMomentaneo = raiz.GetBool("MENSAJE_MOMENTANEO", mensajeMomentaneo);
    infoVueltaProgramaEnRolling = raiz.GetBool("INFOVUELTAPROGRAMAENROLLING", infoVueltaProgramaEnRolling);
    pintarSonidos = raiz.GetBool("PINTARSONIDOS", pintarSonidos);
    especial = raiz.GetBool("ESPECIAL", especial);
    avisaLimiteMascarasSobrepasado = raiz.GetBool("AVISA_LIMITE_MASCARAS_SOBREPASADO", avisaLimiteMascarasSobrepasado);
    circulosSeleccion = raiz.GetBool("CIRCULOSSELECCION", circulosSeleccion);
    invulnerableInvisible = raiz.GetBool("INVULNERABLEINVISIBLE", invulnerableInvisible);
    cargaDinamica = raiz.GetBool("CARGADINAMICA", cargaDinamica);
    cargaDinamicaEscenarios3D = raiz.GetInt("CARGADINAMICA_ESCENARIOS3D", cargaDinamicaEscenarios3D);
    bichosFijaEscenarios3DEnMem = raiz.GetBool("BICHOS_FIJA_ESCENARIOS3D_ENMEM", bichosFijaEscenarios3DEnMem);
    gestionDinamicaVolsComp = raiz.GetBool("GESTION_DINAMICA_VOLSCOMP", gestionDinamicaVolsComp);
    generarTodosVolsCompCamara = raiz.GetBool("GENERAR_TODOS_VOLSCOMP_CAMARA", generarTodosVolsCompCamara);
    cargaDinamicaMasksVol = raiz.GetBool("CARGADINAMICA_MASKSVOL", cargaDinamicaMasksVol);
    camaraVisor = raiz.GetBool("CAMARAVISOR", camaraVisor);
    noVioletas = raiz.GetBool("NOVIOLETAS", noVioletas);
    cache = raiz.GetBool("CACHE", cache);
    compresionAnimaciones = raiz.GetBool("COMPRESION_ANIMACIONES", compresionAnimaciones);
    eliminaMaterialesRedundantes = raiz.GetBool("ELIMINA_MATERIALES_REDUNDANTES", eliminaMaterialesRedundantes);
    permiteVistasAlemanes = raiz.GetBool("PERMITEVISTASALEMANES", permiteVistasAlemanes);
    margenesUnlock = raiz.GetBool("MARGENES_UNLOCK", margenesUnlock);
    zoomOutAtajoEscenarios = raiz.GetInt("ZOOMOUT_ATAJOESCENARIOS", zoomOutAtajoEscenarios);
    iniciarEnFullScreen = raiz.GetBool("INICIAR_EN_FULL_SCREEN", iniciarEnFullScreen);
    tipoCPU = ClaseDeTipoCPU(raiz.GetInt("TIPOCPU", TipoCPUDeClase(tipoCPU)), tipoCPU);
    rollingEnVentana = raiz.GetBool("ROLLING_EN_VENTANA", false);
    numEntradasCache = std::clamp(raiz.GetInt("NUMENTRADASCACHE", numEntradasCache), 0, 200);
    megaCache = std::max(raiz.GetInt("MEGACACHE", megaCache), 0);
    modoVideo = std::clamp(raiz.GetInt("MODOVIDEO", modoVideo), 0, kNumModosVideo - 1);
    numRollingInicialEnDemo = raiz.GetInt("NUM_ROLLING_INICIAL_EN_DEMO", 0);
    LeeListas(raiz);
}

void Configuracion::EscribeEn(EscritorDatos& e) const
{
    e.AbreBloqueAnonimo();

    e.AbreBloque("DRUSK", 0);
    e.EscribeBool(caras3D, "CARAS3D");
    e.EscribeBool(efectosAtmosfericos, "EFECTOS_ATMOSFERICOS");
    e.EscribeBool(zoomGuai, "ZOOM_GUAI");
    e.EscribeBool(frameadoAdaptativo, "FRAMEADO_ADAPTATIVO");
    e.EscribeInt(nivel, "NIVEL");
    e.EscribeInt(quitaPintadoBichosAdaptativo, "QUITA_PINTADO_BICHOS_ADAPTATIVO");
    e.CierraBloque();

    e.AbreBloque("INFORED", 0);
    e.AbreBloque("VOLCADO", 0);
    e.EscribeBool(volcado, "VOLCADO");
    e.EscribeBool(bichosDespiertos, "BICHOS_DESPIERTOS");
    e.EscribeBool(aliadosControlados, "ALIADOS_CONTROLADOS");
    e.EscribeBool(resumenBichos, "RESUMEN_BICHOS");
    e.EscribeBool(todoEnCargaPartida, "TODO_EN_CARGA_PARTIDA");
    e.EscribeBool(limitarItemDebug, "LIMITAR_ITEM_DEBUG");
    e.EscribeTextoSeguro(limitarAItem, "LIMITAR_A_ITEM");
    e.AbreBloque("BICHOS_ADICIONALES", 1);
    for (const std::string& bicho : bichosAdicionales) e.EscribeTextoSeguro(bicho.c_str(), nullptr);
    e.CierraLista();
    e.CierraBloque();
    e.AbreBloque("DEBUG", 0);
    e.EscribeBool(probandoRedEnUnSoloOrdenata, "PROBANDO_RED_EN_UN_SOLO_ORDENATA");
    e.EscribeBool(usarComprobacionCRC, "USAR_COMPROBACION_CRC");
    e.EscribeBool(comprobarVersionDatos, "COMPROBAR_VERSION_DATOS");
    e.CierraBloque();
    e.AbreBloque("DEVERDAD", 0);
    e.CierraBloque();
    e.CierraBloque();

    e.AbreBloque("SONIDOS", 0);
    e.EscribeBool(musicaJuego, "MUSICAJUEGO");
    e.EscribeBool(qualitySound, "QUALITYSOUND");
    e.EscribeBool(sonidoDesactivado, "SONIDODESACTIVADO");
    e.EscribeFloat(volMusicaJuego, "VOLMUSICAJUEGO");
    e.EscribeFloat(volEfectosJuego, "VOLEFECTOSJUEGO");
    e.EscribeFloat(volGeneral, "VOLGENERAL");
    e.EscribeFloat(volAllied, "VOLALLIED");
    e.EscribeFloat(volBriefing, "VOLBRIEFING");
    e.CierraBloque();

    if (especial) e.EscribeBool(especial, "ESPECIAL");
    e.EscribeBool(rollingEnVentana, "ROLLING_EN_VENTANA");
    e.EscribeBool(infoVueltaProgramaEnRolling, "INFOVUELTAPROGRAMAENROLLING");
    e.EscribeBool(eliminaMaterialesRedundantes, "ELIMINA_MATERIALES_REDUNDANTES");
    e.EscribeBool(compresionAnimaciones, "COMPRESION_ANIMACIONES");
    e.EscribeInt(megaCache, "MEGACACHE");
    e.EscribeInt(numEntradasCache, "NUMENTRADASCACHE");
    e.EscribeBool(cache, "CACHE");
    e.EscribeBool(iniciarEnFullScreen, "INICIAR_EN_FULL_SCREEN");
    e.EscribeBool(yuvDescomprimido, "YUVDESCOMPRIMIDO");
    e.EscribeBool(tooltip, "TOOLTIP");
    e.EscribeBool(mensajeMomentaneo, "MENSAJE_MOMENTANEO");
    e.EscribeBool(pintarSonidos, "PINTARSONIDOS");
    e.EscribeInt(modoVideo, "MODOVIDEO");
    e.EscribeBool(circulosSeleccion, "CIRCULOSSELECCION");
    e.EscribeBool(invulnerableInvisible, "INVULNERABLEINVISIBLE");
    e.EscribeInt(TipoCPUDeClase(tipoCPU), "TIPOCPU");
    e.EscribeBool(cargaDinamica, "CARGADINAMICA");
    e.EscribeInt(cargaDinamicaEscenarios3D, "CARGADINAMICA_ESCENARIOS3D");
    e.EscribeBool(bichosFijaEscenarios3DEnMem, "BICHOS_FIJA_ESCENARIOS3D_ENMEM");
    e.EscribeBool(gestionDinamicaVolsComp, "GESTION_DINAMICA_VOLSCOMP");
    e.EscribeBool(generarTodosVolsCompCamara, "GENERAR_TODOS_VOLSCOMP_CAMARA");
    e.EscribeBool(cargaDinamicaMasksVol, "CARGADINAMICA_MASKSVOL");
    e.EscribeBool(camaraVisor, "CAMARAVISOR");
    e.EscribeBool(noVioletas, "NOVIOLETAS");
    e.EscribeBool(permiteVistasAlemanes, "PERMITEVISTASALEMANES");
    e.EscribeInt(numRollingInicialEnDemo, "NUM_ROLLING_INICIAL_EN_DEMO");
    e.EscribeBool(margenesUnlock, "MARGENES_UNLOCK");
    e.EscribeInt(zoomOutAtajoEscenarios, "ZOOMOUT_ATAJOESCENARIOS");

    if (hayEscritorioFormatoLibre) {
        e.AbreBloque("ESCRITORIO_FORMATO_LIBRE", 1);
        for (int32_t valor : escritorioFormatoLibre) e.EscribeInt(valor, nullptr);
        e.CierraLista();
    }
    if (!rollingDemo.empty()) {
        e.AbreBloque("ROLLINGDEMO", 1);
        for (const EntradaRolling& r : rollingDemo) {
            e.AbreBloqueAnonimo();
            e.EscribeTextoSeguro(r.fichero.c_str(), "FILE");
            e.EscribeBool(r.noDrawTerminal, "NODRAWTERMINAL");
            e.EscribeBool(r.drawCursor, "DRAWCURSOR");
            e.CierraBloque();
        }
        e.CierraLista();
    }
    e.AbreBloque("ULTIMAS_POS_POR_MISION", 1);
    for (const PosicionMision& p : posicionesMision) {
        e.AbreBloqueAnonimo();
        e.EscribeTextoSeguro(p.mision, "MIS");
        e.EscribeInt(p.linea, "LINEA");
        if (p.tienePosicion) {
            e.EscribeTextoSeguro(p.escenario, "ESC");
            e.AbreBloque("XYZ", 1);
            e.EscribeInt(int32_t(p.x), nullptr);
            e.EscribeInt(int32_t(p.y), nullptr);
            e.EscribeInt(int32_t(p.z), nullptr);
            e.CierraLista();
            e.EscribeInt(p.camara, "CAMARA");
            e.EscribeInt(int32_t(p.angulo), "ANGULO");
            e.EscribeFloat(p.zoom, "ZOOM");
        }
        e.CierraBloque();
    }
    e.CierraLista();

    e.CierraBloque();
}
